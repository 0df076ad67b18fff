#pragma once
// COperatorListFilter: which catalogue operators the post-processing dock's two lists show and in which order.
// The tone-mapping list holds the operators of the type word "tonemapping", sorted by name; the post-processing
// list one block per other type word, blocks in first-use order, each sorted by name (lower-case code unit order,
// so umlauts sort after z). Only the post-processing list is filtered: by a case-insensitive search in the display
// name, by six category switches (types 1 to 6; an operator of another type is not touched by them), by the
// panorama switch (only operators with the panorama flag) and by one importance level (0 shows every level).
// Also the texts of the section headers and the list heights that follow from the row counts.
#include <QList>
#include <QString>
#include <array>

class COperatorCatalogue;
struct SOperator;

class COperatorListFilter {
public:
    struct SState {
        std::array<bool, 6> categories{true, true, true, true, true, true};  // enhance .. artwork
        bool panoramaOnly = false;
        int importance = 0;  // 0 every level, else 1..3
        QString search;
    };

    // lower(a) < lower(b) by plain UTF-16 code units.
    static bool CaseInsensitiveLessThan(const QString& a, const QString& b);
    // Catalogue indexes of the tone-mapping list and of the post-processing list, in list order.
    static QList<int> ToneMappingRows(const COperatorCatalogue& catalogue);
    static QList<int> PostProcessingRows(const COperatorCatalogue& catalogue);

    // Whether an operator of the post-processing list is shown; importance is its kernel's level.
    static bool IsShown(const SOperator& op, int importance, const SState& state);
    // The same with the engine's importance of the operator's kernel.
    static bool IsShown(const SOperator& op, const SState& state);

    // "<header> (%1)" and "<header> (%1/%2)"; the header is the translated section name.
    static QString CountHeader(const QString& header, int rows);
    static QString CountHeader(const QString& header, int shown, int rows);
    // The stack list's height for rows rows: int(max(1, min(rows + 1, 200)) x 20.9) + 2 in single precision.
    static int StackListHeight(int rows);
    // The tone-mapping list's height: 18 x rows - 3, at least 69.
    static int ToneMappingListHeight(int rows);
};
