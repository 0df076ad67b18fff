#pragma once
// CRawModuleProfile: one camera profile, a named set of RAW adjust values stored as an INI file
// "<name>.prf" in the folder "Quillon Series/Camera Profiles/" of the home folder. The file holds
// [Header] iVersionMajor, iVersionMinor, strName, strHash and [Param] the values active for the
// open series by their names (SRawModuleData::Store).
//
// strHash is the MD5 of the file name (with ".prf", without folder, as UTF-8) followed by
// pcFILENAME_SALT, as 32 lower-case hex digits. It is a consistency check that binds a file to the
// name it was written under, so that a copied or renamed file is not taken for another camera's
// profile. It is not protection: anyone can compute it.
//
// Files are only read and written inside the profile folder, under names that are bare ".prf"
// names (from the folder's listing or the sanitised automatic profile name); a ".prf" that is a
// symbolic link is neither read nor written.
//
// Threading: GUI thread.
#include <QString>
#include <QStringList>

#include "SRawModuleData.h"

class CRawModuleValueContainer;

class CRawModuleProfile {
public:
    static constexpr const char* pcPROFILE_DIR_NAME = "Camera Profiles";
    static constexpr const char* pcPROFILE_EXTENSION = ".prf";
    // Appended to a file name before hashing; profiles written with another salt are rejected.
    static constexpr const char* pcFILENAME_SALT = "5c3e91a7";

    QString m_strFileName;  // bare file name; "___EMPTY___" while the profile is not set
    SRawModuleData m_ProfileData;

    CRawModuleProfile() { Clr(); }
    void Clr();
    bool IsSet() const { return m_strFileName != SRawModuleData::pcEMPTY; }

    // The home folder, "/Quillon Series/", pcPROFILE_DIR_NAME and "/".
    static QString GetDirName();
    // The check value of a bare file name.
    static QString HashFilename(const QString& fileName);
    // True for a bare name ending in ".prf": no folder part, not "." or "..", not "___EMPTY___".
    static bool IsProfileFileName(const QString& fileName);
    // The ".prf" files of the profile folder that are regular files (no links), sorted by name (the
    // order a directory lists its files in is arbitrary on Linux); empty when the folder is missing.
    static QStringList ListFileNames();

    // Writes m_ProfileData into m_strFileName in the profile folder (created when missing), the
    // values as the container reports them active. False, with nothing written, for an empty or
    // unset name, a name that is no bare ".prf" name or a symbolic link; otherwise the result of
    // writing the file.
    bool Store(const CRawModuleValueContainer* container) const;
    // Reads fileName from the profile folder into m_ProfileData (values the file lacks or that are
    // not active from defaults) and sets m_strFileName. False without reading for a name Store
    // refuses or a file that is missing; otherwise whether the record is a valid profile of that
    // file name (SRawModuleData::IsValid).
    bool Load(const QString& fileName, const SRawModuleData& defaults, const CRawModuleValueContainer* container);

private:
    // The file's path when the name may be used there, else an empty text.
    static QString usablePath(const QString& fileName);
};
