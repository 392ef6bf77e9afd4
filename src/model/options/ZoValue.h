#pragma once

#include <QVariant>

/// What can be done to an option value of any type.
class ZoValueB {
public:
    virtual ~ZoValueB() = default;

    virtual bool isModified() const = 0;
    virtual bool isNotDefault() const = 0;
    virtual void apply() = 0;
    virtual void store() = 0;
    virtual void restore() = 0;
    virtual void revert() = 0;
    virtual void setToDefault() = 0;

    /// The other value must be of the same type.
    virtual void copyApplied(const ZoValueB& other) = 0;
};

/// An option value in four copies, so that a panel can apply, revert and roll back without
/// variables of its own.
template <typename T>
class ZoValue : public ZoValueB {
public:
    T shown;        ///< What the controls display.
    T applied;      ///< What is in effect.
    T defaultValue; ///< The engine session's choice.
    T saved;        ///< What to go back to when the work that an apply started does not complete.

    ZoValue(T shownCopy, T appliedCopy, T defaultCopy, T savedCopy)
        : shown(shownCopy)
        , applied(appliedCopy)
        , defaultValue(defaultCopy)
        , saved(savedCopy)
    {}

    /// Reads what toVariant() wrote. A missing copy is 0.
    static ZoValue fromVariant(const QVariant& variant)
    {
        const QVariantList copies = variant.toList();
        const auto copy = [&](int index) { return copies.value(index).template value<T>(); };
        return {copy(0), copy(1), copy(2), copy(3)};
    }

    QVariant toVariant() const { return QVariantList{shown, applied, defaultValue, saved}; }

    bool isModified() const override { return shown != applied; }
    bool isNotDefault() const override { return shown != defaultValue; }
    void apply() override { applied = shown; }
    void store() override { saved = applied; }
    void restore() override { applied = saved; }
    void revert() override { shown = applied; }
    void setToDefault() override { shown = defaultValue; }

    void copyApplied(const ZoValueB& other) override
    {
        applied = static_cast<const ZoValue&>(other).applied;
    }
};
