/*
 * Keeps the state of a container's create and destroy passes and decides what a new picture size
 * means for existing buffers. BeginPass clears the state, the per-buffer steps raise the two
 * counters, and SetCreated or CommitDestroy closes the pass and logs the totals. The static
 * helpers build buffer file paths, check a stored resolution and ask before masks are discarded.
 */
#include "CSePa_BufferContainer.h"

#include <cmath>

#include <QCoreApplication>

#include "HelperUtils.h"
#include "IPrompt.h"
#include "MP_Arguments.h"

void CSePa_BufferContainerBase::BeginPass()
{
    m_bCreated = false;
    m_Resolution = Helper::CSize(0, 0);
    m_uiBufferCounter = 0;
    m_uiByteCounter = 0;
}

void CSePa_BufferContainerBase::SetCreated(const Helper::CSize& size)
{
    m_bCreated = true;
    m_Resolution = size;
    if (m_uiBufferCounter != 0)
        Helper::WriteLine(QString("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                              .arg(m_uiBufferCounter)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(Helper::CreateMemorySizeString(m_uiByteCounter)));
}

void CSePa_BufferContainerBase::CommitDestroy()
{
    if (m_uiBufferCounter != 0)
        Helper::WriteLine(QString("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                              .arg(m_uiBufferCounter)
                              .arg(Helper::CreateMemorySizeString(m_uiByteCounter)));
}

CSePa_BufferContainerBase::ESizeChange CSePa_BufferContainerBase::sSizeChange(const Helper::CSize& from,
                                                                              const Helper::CSize& to)
{
    if (from == to) return eSIZE_KEEP;
    // Equal sizes, even two empty ones, have already returned; an empty side must stop here
    // because the ratios below divide by from's sides.
    if (from.width() < 1 || from.height() < 1 || to.width() < 1 || to.height() < 1) return eSIZE_DISCARD;
    // The same aspect when each side, scaled by the other sides' ratio, lands within a pixel of its
    // counterpart: a preview rounds its sides to whole pixels.
    const double h = double(from.height()) * to.width() / from.width();
    const double w = double(from.width()) * to.height() / from.height();
    // Both sides must fit, since one alone can hide a large error: 4000 x 40 to 1000 x 11 gives h
    // = 10, within a pixel, but w = 1100, so it is discarded. 6000 x 4000 to 1000 x 667 gives
    // 666.7 and 1000.5 and is resampled.
    return std::fabs(h - to.height()) <= 1.0 && std::fabs(w - to.width()) <= 1.0 ? eSIZE_RESAMPLE : eSIZE_DISCARD;
}

bool CSePa_BufferContainerBase::sAskDiscard(IPrompt& prompt, const Helper::CSize& from, const Helper::CSize& to)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = QCoreApplication::translate("CSePa_BufferContainer", "Selektives Malen");
    q.text = QCoreApplication::translate("CSePa_BufferContainer",
                                         "Die Masken gehören zu einem Bild von %1 x %2 Pixeln; dieses Bild hat %3 x %4 "
                                         "Pixel und ein anderes Seitenverhältnis. Masken und Ebenenbilder verwerfen?")
                 .arg(from.width())
                 .arg(from.height())
                 .arg(to.width())
                 .arg(to.height());
    q.buttons = {QCoreApplication::translate("CSePa_BufferContainer", "Verwerfen"),
                 QCoreApplication::translate("CSePa_BufferContainer", "Abbrechen")};
    // Button 1 is "Abbrechen", so both the default and the escape answer keep the masks.
    q.defaultButton = 1;
    q.escapeButton = 1;
    return prompt.Ask(q) == 0;
}

QString CSePa_BufferContainerBase::FilePath(const QString& folder, const QString& name, unsigned int slot)
{
    return QStringLiteral("%1/%2%3.dat").arg(folder, name).arg(slot, 2, 10, QLatin1Char('0'));
}

Helper::CSize CSePa_BufferContainerBase::tReadResolution(const QSettings& settings, const QString& key)
{
    const QSize size = settings.value(key, QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1) return Helper::CSize(0, 0);
    // Multiplied in 64 bits because 65536 x 65536 would overflow an int and could slip under the
    // limit.
    if (std::uint64_t(size.width()) * std::uint64_t(size.height()) > MP_MAX_PIXELS) throw Helper::CExceptionIOFailure();
    return Helper::CSize(size);
}
