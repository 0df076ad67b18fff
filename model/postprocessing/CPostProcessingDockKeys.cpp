/*
 * Turns the dock's state into settings entries and back. Write sets the keys one after another;
 * Read copies the current state and lays the file over it through Reader, which leaves its target
 * alone when a text cannot be taken. Both directions spell their keys out separately, so a name,
 * odd spellings such as "ParnoramaMode" included, has to be changed in both or saved values are no
 * longer found. The directions are not mirror images: some written keys are not read, and the two
 * "SplittedMode" keys are read but not written.
 */
#include "CPostProcessingDockKeys.h"

#include <QSettings>
#include <QVariant>
#include <cmath>

#include "CIniFloatVariants.h"

namespace {

// The position here is the index into SState::categories, so reordering the names would attach
// saved values to other buttons.
const char* const kCategoryKeys[CPostProcessingDockKeys::kCategories] = {
    "EnhanceButton", "GeometryButton", "ExposureButton", "ColorizeButton", "SmoothButton", "ArtisticButton"};
// Each name forms the middle of two keys, such as "OptimizerGammaChecked" and
// "OptimizerGammaTrend"; its position is the index into optimizerChecked and optimizerTrends.
const char* const kOptimizerNames[CPostProcessingDockKeys::kOptimizers] = {"DeNoise", "Gamma", "Contrast", "Color",
                                                                           "Sharpen"};

QString structureKey(int type, int value)
{
    // Types count from 0 but values from 1: type 2 with value 1 gives
    // "PostProcessingDock/StructureDetectionRecoverTyp2/Value1".
    return QStringLiteral("PostProcessingDock/StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value);
}

// The number follows the stem without a separator: "StructureDetectionValue" with 1 gives
// "PostProcessingDock/StructureDetectionValue1".
QString indexedKey(const char* stem, int i) { return CPostProcessingDockKeys::Key(stem) + QString::number(i); }

// Reads one key over a current value: a missing key leaves it, an unreadable one leaves it and is named.
class Reader {
public:
    // Only a reference and a pointer are held, so the settings and the list must outlive the
    // reader.
    Reader(const QSettings& settings, QStringList* rejected) : m_settings(settings), m_pRejected(rejected) {}

    bool Has(const QString& key) const { return m_settings.contains(key); }

    // Floats: the serialised variant form and plain decimal text alike; not finite counts as unreadable.
    bool Float(const QString& key, float& value) const
    {
        // False stands for missing as well as unreadable; only the unreadable case adds a line to
        // the list. Callers that must tell them apart ask Has.
        if (!Has(key)) return false;
        const QVariant v = m_settings.value(key);
        bool ok = false;
        double d = 0.0;
        if (v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
            d = v.toDouble(&ok);
        else
            d = v.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d)) return reject(key, v, QString::number(value));
        value = static_cast<float>(d);
        return true;
    }

    // Whole numbers within [minimum, maximum].
    bool Int(const QString& key, int& value, int minimum, int maximum) const
    {
        if (!Has(key)) return false;
        const QVariant v = m_settings.value(key);
        bool ok = false;
        // Parsing as long long lets a number too large for int fail the range test instead of
        // wrapping in the cast. A text such as "1.5" is not a whole number and is rejected.
        const long long n = v.toString().trimmed().toLongLong(&ok);
        if (!ok || n < minimum || n > maximum) return reject(key, v, QString::number(value));
        value = static_cast<int>(n);
        return true;
    }

    // "true", "false", "1" or "0" (any case); anything else is unreadable.
    bool Bool(const QString& key, bool& value) const
    {
        if (!Has(key)) return false;
        const QVariant v = m_settings.value(key);
        // A bool variant turns into "true" or "false" as text, so values set in memory and values
        // loaded from a file take the same path.
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            value = true;
        else if (t == QLatin1String("false") || t == QLatin1String("0"))
            value = false;
        else
            return reject(key, v, value ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    }

    // A bool whose absence means false.
    bool BoolOrFalse(const QString& key, bool current) const
    {
        // There are three outcomes: a readable value is returned, an unreadable one gives current,
        // a missing key gives false. The second Has is needed because Bool returns false for both
        // of the last two.
        bool value = current;
        return Bool(key, value) ? value : (Has(key) ? current : false);
    }

private:
    // The result is always false so that the readers can return it directly. With a current value
    // of 2, a stored 9 gives the line: PostProcessingDock/OptimizeType: "9" not taken, kept 2.
    bool reject(const QString& key, const QVariant& v, const QString& kept) const
    {
        if (m_pRejected)
            m_pRejected->append(key + QStringLiteral(": \"") + v.toString() + QStringLiteral("\" not taken, kept ") +
                                kept);
        return false;
    }
    const QSettings& m_settings;
    QStringList* m_pRejected;
};

}  // namespace

QString CPostProcessingDockKeys::Key(const char* name)
{
    return QStringLiteral("PostProcessingDock/") + QLatin1String(name);
}

void CPostProcessingDockKeys::Write(QSettings& settings, const SState& s)
{
    // Every float of the group goes through this helper; a direct setValue would bypass the form
    // that CIniFloatVariants gives the others.
    const auto setFloat = [&settings](const QString& key, float value) {
        CIniFloatVariants::Set(settings, key, value);
    };
    settings.setValue(Key("ToneMapping"), s.toneMappingOpen);
    settings.setValue(Key("PostProcess"), s.postProcessOpen);
    settings.setValue(Key("Radar"), s.radarOpen);
    settings.setValue(Key("FusionProfileName"), s.fusionProfileName.value_or(QString()));
    for (int c = 0; c < kCategories; ++c) settings.setValue(Key(kCategoryKeys[c]), s.categories[size_t(c)]);
    settings.setValue(Key("PanoramaButton"), s.panoramaCategory);
    settings.setValue(Key("ParnoramaMode"), s.panoramaMode);
    settings.setValue(Key("RadiusDisplay"), s.radiusDisplay);
    setFloat(Key("GreyScaleColor"), s.greyColour);
    setFloat(Key("GreyScaleSaturation"), s.greySaturation);
    settings.setValue(Key("FilmTyp"), s.filmType);
    settings.setValue(Key("FilmTypPrePost"), s.filmTypeAfter);
    setFloat(Key("FilmTypIntensitySlider"), s.filmIntensity);
    setFloat(Key("FilmTypGrainingSlider"), s.filmGraining);
    settings.setValue(Key("TonemappingMultipleMode"), s.lightMode);
    // The file has no form for an unset value: 0.0 is written, and Read then brings back a set
    // 0.0, not nullopt. The opacity slider and ScaSelectIndex, written as 0, behave the same way.
    setFloat(Key("TonemappingEdgeProtectExponent"), s.edgeProtect.value_or(0.0f));
    settings.setValue(Key("StructureDetectionTyp"), s.structureType);
    setFloat(Key("StructureDetectionValueSmooth"), s.structureSmoothing);
    for (int i = 0; i < kStructureClasses; ++i)
        setFloat(indexedKey("StructureDetectionValue", i + 1), s.structureAmounts[size_t(i)]);
    // Writes 11 x 4 = 44 keys, the remembered amounts of every type and not only those of the
    // current one.
    for (int t = 0; t < kStructureTypes; ++t)
        for (int i = 0; i < kStructureClasses; ++i)
            setFloat(structureKey(t, i + 1), s.structureRemembered[size_t(t)][size_t(i)]);
    setFloat(Key("m_pOptimizeOpacitySlider"), s.optimizeOpacity.value_or(0.0f));
    // Two loops, so that all Checked keys are set before the first Trend key; a single loop would
    // interleave them and change the order of writing.
    for (int i = 0; i < kOptimizers; ++i)
        settings.setValue(Key("Optimizer") + kOptimizerNames[i] + QStringLiteral("Checked"),
                          s.optimizerChecked[size_t(i)]);
    for (int i = 0; i < kOptimizers; ++i)
        setFloat(Key("Optimizer") + kOptimizerNames[i] + QStringLiteral("Trend"), s.optimizerTrends[size_t(i)]);
    settings.setValue(Key("OptimizeType"), s.optimizeType);
    // The stencil count and groups follow here (CStencilProjectData).
    settings.setValue(Key("StencilActive"), s.stencilActive);
    settings.setValue(Key("SelectivePainterActive"), s.selectivePainterActive);
    settings.setValue(Key("SelectivePainterOptimize"), s.selectivePainterOptimize);
    setFloat(Key("RadarActualX"), s.radar.actualX);
    setFloat(Key("RadarActualY"), s.radar.actualY);
    settings.setValue(Key("RadarMode"), s.radar.mode);
    setFloat(Key("RadarLastX"), s.radar.lastX);
    setFloat(Key("RadarLastY"), s.radar.lastY);
    settings.setValue(Key("RadarLocked"), s.radar.locked);
    settings.setValue(Key("ScaSelectIndex"), s.scaIndex.value_or(0));
    const SGrain& g = s.grain;
    settings.setValue(Key("m_pGrainAnalogResetButton"), g.analogReset);
    settings.setValue(Key("m_pGrainAnalogButton"), g.analog);
    settings.setValue(Key("m_pGrainAnalogRandomButton"), g.analogRandom);
    setFloat(Key("m_pGrainAnalogRandomValue"), g.analogRandomValue);
    // The key numbers run from 1 to 6, the array from 0 to 5; Read uses the same shift.
    for (int i = 0; i < kGrainForms; ++i)
        settings.setValue(indexedKey("m_pGrainAnalogFormButton", i + 1), g.forms[size_t(i)]);
    setFloat(Key("m_pGrainAnalogCenterISOSlider"), g.analogCenterISO);
    setFloat(Key("m_pGrainAnalogISOSlider"), g.analogISO);
    setFloat(Key("m_pGrainAnalogSizeSlider"), g.analogSize);
    for (int i = 0; i < kGrainMasks; ++i)
        settings.setValue(indexedKey("m_pGrainAnalogMaskButton", i + 1), g.masks[size_t(i)]);
    settings.setValue(Key("m_pGrainFraktalResetButton"), g.fraktalReset);
    settings.setValue(Key("m_pGrainFraktalButton"), g.fraktal);
    settings.setValue(Key("m_pGrainFraktalRandomButton"), g.fraktalRandom);
    setFloat(Key("m_pGrainFraktalRandomValue"), g.fraktalRandomValue);
    setFloat(Key("m_pGrainFraktalISOSlider"), g.fraktalISO);
    setFloat(Key("m_pGrainFraktalCenterISOSlider"), g.fraktalCenterISO);
    setFloat(Key("m_pGrainFraktalIterationSlider"), g.fraktalIteration);
}

CPostProcessingDockKeys::SState CPostProcessingDockKeys::Read(const QSettings& settings, const SState& current,
                                                              QStringList* rejected)
{
    const Reader r(settings, rejected);
    // Starting from a copy means that a field not assigned below, such as radar, radarOpen,
    // filmIntensity or structureRemembered, keeps its current value.
    SState s = current;
    s.toneMappingOpen = r.BoolOrFalse(Key("ToneMapping"), current.toneMappingOpen);
    s.postProcessOpen = r.BoolOrFalse(Key("PostProcess"), current.postProcessOpen);
    // Cleared first, so that a value after Read means the key was in the file.
    s.fusionProfileName.reset();
    if (r.Has(Key("FusionProfileName"))) s.fusionProfileName = settings.value(Key("FusionProfileName")).toString();
    for (int c = 0; c < kCategories; ++c)
        s.categories[size_t(c)] = r.BoolOrFalse(Key(kCategoryKeys[c]), current.categories[size_t(c)]);
    s.panoramaCategory = r.BoolOrFalse(Key("PanoramaButton"), current.panoramaCategory);
    s.panoramaMode = r.BoolOrFalse(Key("ParnoramaMode"), current.panoramaMode);
    s.radiusDisplay = r.BoolOrFalse(Key("RadiusDisplay"), current.radiusDisplay);

    // The two values count only as a pair: a file with a colour of 0.8 but no saturation gives 0.5
    // and 0.0. When both keys exist and one is unreadable, that one keeps its current value and
    // the other is still taken.
    if (r.Has(Key("GreyScaleColor")) && r.Has(Key("GreyScaleSaturation"))) {
        r.Float(Key("GreyScaleColor"), s.greyColour);
        r.Float(Key("GreyScaleSaturation"), s.greySaturation);
    } else {
        s.greyColour = 0.5f;
        s.greySaturation = 0.0f;
    }
    s.filmType = 0;

    // Present keys are taken when readable; an unreadable one keeps the value the dock had before the load.
    s.lightMode = r.Has(Key("TonemappingMultipleMode")) ? current.lightMode : 0;
    r.Int(Key("TonemappingMultipleMode"), s.lightMode, 0, kLightModes - 1);
    s.edgeProtect = r.Has(Key("TonemappingEdgeProtectExponent")) ? current.edgeProtect : std::nullopt;
    // The reader needs a plain float, so a local one stands in. The optional is set only after a
    // successful read; an unreadable text leaves it as it was, nullopt included.
    float edge = current.edgeProtect.value_or(0.0f);
    if (r.Float(Key("TonemappingEdgeProtectExponent"), edge)) s.edgeProtect = edge;
    s.filmTypeAfter = r.Has(Key("FilmTypPrePost")) ? current.filmTypeAfter : 1;
    r.Int(Key("FilmTypPrePost"), s.filmTypeAfter, 0, 1);

    // These are reset even when the file holds their keys, while the remembered amounts per type
    // stay as they are.
    s.structureType = 0;
    s.structureSmoothing = kStructureSmoothing;
    s.structureAmounts = {1.0f, 1.0f, 1.0f, 1.0f};

    s.optimizeOpacity = r.Has(Key("m_pOptimizeOpacitySlider")) ? current.optimizeOpacity : std::nullopt;
    float opacity = current.optimizeOpacity.value_or(0.0f);
    if (r.Float(Key("m_pOptimizeOpacitySlider"), opacity)) s.optimizeOpacity = opacity;
    for (int i = 0; i < kOptimizers; ++i) {
        // No fallback is chosen here: the fields already hold the current values, which is what a
        // missing key leaves.
        r.Float(Key("Optimizer") + kOptimizerNames[i] + QStringLiteral("Trend"), s.optimizerTrends[size_t(i)]);
        r.Bool(Key("Optimizer") + kOptimizerNames[i] + QStringLiteral("Checked"), s.optimizerChecked[size_t(i)]);
    }
    r.Int(Key("OptimizeType"), s.optimizeType, 0, kOptimizerTypes - 1);
    r.Bool(Key("SplittedModeExpertChecked"), s.expertMode);
    r.Bool(Key("SplittedModeFinishChecked"), s.finishMode);
    r.Bool(Key("StencilActive"), s.stencilActive);
    r.Bool(Key("SelectivePainterActive"), s.selectivePainterActive);
    r.Bool(Key("SelectivePainterOptimize"), s.selectivePainterOptimize);
    s.scaIndex.reset();
    // A missing and an unreadable index both end as nullopt, so the choice in place stays. The
    // local value only supplies the "kept" text of the rejected line.
    int sca = current.scaIndex.value_or(0);
    if (r.Int(Key("ScaSelectIndex"), sca, 0, kScaChoices - 1)) s.scaIndex = sca;

    // Each grain key stands alone, so a file with only some of them changes just those fields. The
    // results can be ignored because a failed read has left its field unchanged.
    SGrain& g = s.grain;
    r.Bool(Key("m_pGrainAnalogResetButton"), g.analogReset);
    r.Bool(Key("m_pGrainAnalogButton"), g.analog);
    r.Bool(Key("m_pGrainAnalogRandomButton"), g.analogRandom);
    r.Float(Key("m_pGrainAnalogRandomValue"), g.analogRandomValue);
    for (int i = 0; i < kGrainForms; ++i) r.Bool(indexedKey("m_pGrainAnalogFormButton", i + 1), g.forms[size_t(i)]);
    r.Float(Key("m_pGrainAnalogCenterISOSlider"), g.analogCenterISO);
    r.Float(Key("m_pGrainAnalogISOSlider"), g.analogISO);
    r.Float(Key("m_pGrainAnalogSizeSlider"), g.analogSize);
    for (int i = 0; i < kGrainMasks; ++i) r.Bool(indexedKey("m_pGrainAnalogMaskButton", i + 1), g.masks[size_t(i)]);
    r.Bool(Key("m_pGrainFraktalResetButton"), g.fraktalReset);
    r.Bool(Key("m_pGrainFraktalButton"), g.fraktal);
    r.Bool(Key("m_pGrainFraktalRandomButton"), g.fraktalRandom);
    r.Float(Key("m_pGrainFraktalRandomValue"), g.fraktalRandomValue);
    r.Float(Key("m_pGrainFraktalCenterISOSlider"), g.fraktalCenterISO);
    r.Float(Key("m_pGrainFraktalISOSlider"), g.fraktalISO);
    r.Float(Key("m_pGrainFraktalIterationSlider"), g.fraktalIteration);
    return s;
}
