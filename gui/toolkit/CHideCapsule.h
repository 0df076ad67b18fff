#pragma once
// A stacked widget that shows one of several controls in the same place, or an empty placeholder
// of the same size, and keeps only the shown control active.
#include <QStackedWidget>
#include <QVector>

#include "CSlider.h"
#include "HelperLog.h"
#include "HelperMath.h"

class QPushButton;

namespace GUI {

template <typename T>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget* parent = nullptr) : QStackedWidget(parent) {}

    // Index of the object (added once); -1 for null. The first object gives the capsule and its
    // placeholder their size policy and sizes.
    int AddObject(T* object)
    {
        if (!object) return -1;
        const int held = int(m_vObjects.indexOf(object));
        if (held >= 0) return held;
        if (m_vObjects.isEmpty()) {
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            auto* placeholder = new QWidget(this);
            placeholder->setSizePolicy(object->sizePolicy());
            placeholder->setMinimumSize(object->minimumSize());
            placeholder->setMaximumSize(object->maximumSize());
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_vObjects.append(object);
        object->setVisible(true);
        addWidget(object);
        return int(m_vObjects.size()) - 1;
    }
    T* GetObject(int index) const
    {
        if (Helper::MathIsIndexValid(index, int(m_vObjects.size()))) return m_vObjects[index];
        Helper::WriteLine("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
        return nullptr;
    }
    // Shows object index (the placeholder for an invalid index) and activates only that object.
    void SetActiveObject(int index)
    {
        for (int i = 0; i < int(m_vObjects.size()); ++i)
            if (IsObjectActive(i) != (i == index)) ActivateObject(i, i == index);
        const int page = Helper::MathIsIndexValid(index, int(m_vObjects.size())) ? index + 1 : 0;
        if (page != currentIndex() && page < count()) setCurrentIndex(page);
    }
    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

protected:
    QVector<T*> m_vObjects;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
    Q_OBJECT
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;
    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
    Q_OBJECT
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;
    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

}  // namespace GUI
