#pragma once
// CWeightColors: which exposures carry the three weight colours (red, green, blue) that choose the
// weight maps the user paints. The colours belong to exposures, not to places in the exposure dock, so
// a re-sort of the series keeps each colour on its exposure. The carriers are the document session's
// (CDocumentSession::WeightColorExposures: index 0 red, 1 green, 2 blue; null: colour not given).
#include <QVector>
#include <array>

class CExposure;

namespace EWeightColor {
enum EWeightColor { eNONE = -1, eRED = 0, eGREEN = 1, eBLUE = 2 };
}

class CWeightColors {
public:
    explicit CWeightColors(std::array<CExposure*, 3>& carriers) : m_carriers(carriers) {}

    // The colour exposure carries; eNONE for none (and for a null exposure).
    EWeightColor::EWeightColor Of(const CExposure* exposure) const;
    // The exposure of a colour; null when the colour is not given (or for eNONE).
    CExposure* ExposureOf(EWeightColor::EWeightColor color) const;
    // Gives exposure the colour (it loses any other; the colour's previous exposure loses it); eNONE
    // takes its colour away.
    void Set(CExposure* exposure, EWeightColor::EWeightColor color);
    void ClearAll() { m_carriers.fill(nullptr); }

    // A click on exposure's swatch: a coloured exposure loses its colour; otherwise it takes the first of
    // red, green, blue that nobody carries, and when all three are given it takes blue from its carrier.
    void Select(CExposure* exposure);
    // Colours around the master of exposures (series order): green on the first active exposure at or
    // after the master, red on the nearest active one before it, blue on the nearest active one after it;
    // without an active exposure there no colour at all. Without a master only red, on the last active
    // exposure.
    void AutoSelect(const QVector<CExposure*>& exposures);

private:
    std::array<CExposure*, 3>& m_carriers;
};
