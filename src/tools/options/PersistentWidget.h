#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>

#include <concepts>

/// A control that reads its value from the user's settings when it is built and, if `persist` is
/// set by then, writes it back when it is destroyed. Its object name is its key.
///
/// Sliders and spin boxes start with a range of just the loaded value, so that the owner's range
/// clamps it. A combo box starts with the loaded text as its only item.
template <typename Control, typename Value>
class PersistentWidget : public Control {
public:
    /// The key is "group/name" without spaces and dashes.
    PersistentWidget(QWidget* parent, const QString& group, const QString& name,
                     const Value& defaultValue, bool persists)
        : Control(parent)
        , persist(persists)
        , m_key(QString(group + u'/' + name).remove(u' ').remove(u'-'))
    {
        load(qvariant_cast<Value>(QSettings().value(m_key, defaultValue)));
        this->setObjectName(m_key);
    }

    ~PersistentWidget() override
    {
        if (persist)
            QSettings().setValue(m_key, heldValue());
    }

    const QString& key() const { return m_key; }

    bool persist;

private:
    void load(const Value& value)
    {
        if constexpr (std::derived_from<Control, QAbstractButton>) {
            this->setChecked(value);
        } else if constexpr (std::derived_from<Control, QComboBox>) {
            this->addItem(value);
        } else {
            this->setRange(value, value);
            this->setValue(value);
        }
    }

    Value heldValue() const
    {
        if constexpr (std::derived_from<Control, QAbstractButton>)
            return this->isChecked();
        else if constexpr (std::derived_from<Control, QComboBox>)
            return this->currentText();
        else
            return this->value();
    }

    QString m_key;
};
