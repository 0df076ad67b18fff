#pragma once
// CAddonRegistry: the installed add-on packages below "Addons/" of the settings folder. At every start it
// deletes presets and textures no index file names any more (AddonCleanupFiles) and reads every package into
// one of 128 slots (AddonLoadAllInformation), rejecting packages of another family or a newer program and
// deactivating packages whose installed files changed size. Its commands install a package (AddonImport),
// remove one and describe the state of all; they change only files below "Addons/", so the slots keep what
// the start read, and ask the user only through an IPrompt. Headless; GUI thread only.
//
// An installation copies into a staging folder beside "Addons/" and switches to the new files by renames of one
// journal, the index last, so that a killed installation or upgrade leaves the old add-on or the new one.
// Index files are outside input too: only regular files are read, and only the entries they hold.
//
// A package is an INI file (".qladdon") whose group "Addon" names its operator definition file, the file-name
// prefix of its presets and the folders beside it that hold them and its textures. Packages are outside
// input: their file names must be plain names and their folders relative folders inside the package's
// folder, only regular files are copied, and a removal deletes only files directly inside "Addons/" or one
// of its three sub-folders.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "IAddonPresets.h"
#include "IAddonTable.h"

class CIniStore;
class IPrompt;

// One slot of the add-on table; the reset values are the defaults of a package without that key.
struct sAddon {
    bool m_bValid = false;  // accepted at start-up
    QString m_sName;        // "name"
    // "textures_2d", "textures_3d", "textures_an", "textures_li", "textures_nat", "textures_cd0", "textures_cd2"
    bool m_bTextures2d = false;
    bool m_bTextures3d = false;
    bool m_bTexturesAn = false;
    bool m_bTexturesLi = false;
    bool m_bTexturesNat = false;
    bool m_bTexturesCd0 = false;
    bool m_bTexturesCd2 = false;
    QString m_sPPXml;     // "ppxml": file name of the operator definition file
    QString m_sSettings;  // "settings": preset folder, relative to the package's folder
    QString m_sTextures;  // "textures": texture folder, relative to the package's folder
    QString m_sXml;       // "xml": operator folder, relative to the package's folder
    QString m_sPresets;   // "presets": file-name prefix of the presets
    int m_iAddonVersion = -1;
    int m_iFamily = -1;
    int m_iMajorVersion = -1;
    int m_iMinorVersion = -1;
    int m_iBuildVersion = -1;
    int m_iHash = 0;    // identification value
    int m_iStatus = 0;  // see CAddonRegistry::EStatus

    // major x 10,000,000 + minor x 100,000 + build in 64 bits: a major part of 215 or more would wrap
    // around in 32 bits and let a package far too new pass. Without version keys -10,100,001.
    qint64 VersionNumber() const;
};

class CAddonRegistry : public IAddonTable, public IAddonPresets {
public:
    static constexpr int kSlots = 128;
    // Status of a slot: eAccepted with the valid flag set (without it the slot is empty or its package has no
    // usable index file), eIncompatible (family not 0 or a newer program version), eChangedFiles (an
    // installed file's size differs from its index entry).
    enum EStatus { eAccepted = 0, eIncompatible = 1, eChangedFiles = 2 };
    // The program's own version number, 55,202,653.
    static qint64 ProgramVersionNumber();

    // settingsPath: the settings folder with a trailing "/". Every slot starts reset.
    explicit CAddonRegistry(const QString& settingsPath);

    // Questions and file dialogs go to prompt; without one nothing is asked and the commands do nothing.
    void SetPrompt(IPrompt* prompt) { m_pPrompt = prompt; }
    // The log lines of the start-up steps; standard output unless set.
    void SetLog(std::function<void(const QString&)> log);

    // settings folder + "Addons/" and its sub-folders, each ending with "/".
    QString AddonFolder() const { return m_sSettingsPath + QStringLiteral("Addons/"); }
    QString XmlFolder() const { return AddonFolder() + QStringLiteral("xml/"); }
    QString SettingsFolder() const { return AddonFolder() + QStringLiteral("settings/"); }
    QString TexturesFolder() const { return AddonFolder() + QStringLiteral("textures/"); }
    // The staging folder beside "Addons/" ("Addons.staging/") into which an installation copies its files
    // before one journal (StagingJournal) renames them into place; the next start finishes or removes it.
    QString StagingFolder() const { return m_sSettingsPath + QStringLiteral("Addons.staging/"); }
    QString StagingJournal() const;
    // The index file of a package file name: "Addons/" + name up to its last "." + ".ini".
    QString IndexFileOf(const QString& packageName) const;

    // Resets record and reads every present key of group "Addon" of the INI file at path into it; a missing
    // or unreadable file leaves the reset record.
    static void AddonLoadToStructure(const QString& path, sAddon* record);

    // ----- Start-up ----------------------------------------------------------------------------------
    // Finishes or removes what an interrupted installation left in the staging folder, then deletes the
    // presets and textures no index file names, then the empty add-on folders.
    void AddonCleanupFiles();
    // Rebuilds all slots from the package files of "Addons/" in name order (the first 128).
    void AddonLoadAllInformation();

    // ----- The slots ---------------------------------------------------------------------------------
    // False, and empty texts, for a slot outside 0..127.
    bool AddonIsValid(int slot) const override;
    QString AddonGetXmlName(int slot) const override;
    QString AddonGetPresetPrefix(int slot) const override;
    // The whole record; a reset one outside 0..127.
    const sAddon& Slot(int slot) const;
    // A slot is in use when it is valid or its status is not 0; the commands list only those.
    bool InUse(int slot) const;
    int SlotsInUse() const;

    // ----- Textures ----------------------------------------------------------------------------------
    // The texture families ("2d_", "an_", "li_", "nat_", "cd0_", "cd2_", in this order) that at least one
    // valid add-on asks for.
    QStringList TextureFamilies() const;
    // The add-on copy of a texture file: TexturesFolder() + fileName when fileName is a plain name and a
    // regular file of that name lies there, else empty (the program's own texture folder applies).
    QString TextureOverride(const QString& fileName) const;

    // ----- Commands ----------------------------------------------------------------------------------
    // Installs the package file at path into "Addons/"; empty path: nothing. True when installed. Every
    // outcome is told through the prompt.
    bool AddonImport(QString path);
    // The import dialog from startFolder, then AddonImport.
    void ImportCommand(const QString& startFolder);
    // The removal dialog (in "Addons/"), the question naming the package, then the removal of its package,
    // operator and index files.
    void RemoveCommand();
    // The rich text of the information box (every name from a package escaped, a name of more than 200
    // characters cut there with "..."), and the box itself.
    QString InformationText() const;
    void InfoCommand();

    // Package file names imported and removed in this run, each at most once, the latest last.
    const QStringList& ImportedPackages() const { return m_slImported; }
    const QStringList& RemovedPackages() const { return m_slRemoved; }

private:
    void log(const QString& line) const;
    QString compatibilityText() const;
    void verify(const QString& packageName, sAddon& record) const;
    // An index file is read only when it is a regular file of a plausible size; else false, with a log line.
    bool indexUsable(const QString& path) const;
    // The entries below amount that index holds keys of; a count beyond them is logged.
    std::vector<int> entriesOf(const CIniStore& index, int amount) const;
    // Applies a committed staging journal, then removes the staging folder; false when it is still there.
    bool finishStaging();

    QString m_sSettingsPath;
    IPrompt* m_pPrompt = nullptr;
    std::function<void(const QString&)> m_log;
    std::array<sAddon, kSlots> m_aSlots;
    QStringList m_slImported;
    QStringList m_slRemoved;
};
