/*
 * Keeps at most one button checked by clearing all of them and then checking the chosen one.
 * Buttons and ids sit in two parallel lists, where a button's position links it to its id. Clicks
 * arrive through OnButtonClicked, which updates the states before it reports the id.
 */
#include "CButtonGroup.h"

#include "CPushButton.h"
#include "HelperMath.h"

namespace GUI {

CButtonGroup::CButtonGroup(QObject* parent) : QObject(parent) {}

void CButtonGroup::AddButton(CPushButton* button, int id)
{
    // Both lists grow together or not at all. The group holds plain pointers, so the buttons must
    // outlive its use of them.
    if (!button || id < 0 || m_vButtons.contains(button) || m_vButtonIds.contains(id)) return;
    m_vButtons.append(button);
    m_vButtonIds.append(id);
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

// index is a position in the list, not an id; -1 leaves everything unchecked.
void CButtonGroup::UpdateButtonStates(int index)
{
    for (CPushButton* b : m_vButtons) b->SetChecked(false, true);
    if (Helper::MathIsIndexValid(index, int(m_vButtons.size()))) m_vButtons[index]->SetChecked(true, true);
}

void CButtonGroup::ReleaseButtons(bool silent)
{
    UpdateButtonStates(-1);
    if (!silent) emit SigButtonPressed(-1);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (CPushButton* b : m_vButtons) b->setEnabled(enabled);
}

void CButtonGroup::OnButtonClicked()
{
    auto* sender = qobject_cast<CPushButton*>(QObject::sender());
    if (!sender || m_vButtons.size() != m_vButtonIds.size()) return;
    int index = int(m_vButtons.indexOf(sender));
    if (!Helper::MathIsIndexValid(index, int(m_vButtons.size()))) return;
    int id = m_vButtonIds[index];
    // Qt has already toggled the button when clicked arrives, so unchecked means that the
    // selection was clicked away. With ids 10 and 20, a click on the second reports 20 and another
    // click on it reports -1.
    if (!sender->isChecked()) index = id = -1;
    UpdateButtonStates(index);
    emit SigButtonPressed(id);
}

}  // namespace GUI
