/// The kinds of tunable value that a session's table holds.
///
/// A variable stores a value of type U and answers an effective value of type T, which some kinds
/// derive from other variables. It is modified while that differs from what it was at the last
/// commit. Nothing here keeps a value inside its range.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace kestrix {

/// Converts as a cast does, but stops at the ends of an integer's range.
template <typename To, typename From>
To saturated(From number)
{
    if constexpr (std::is_integral_v<To>) {
        using Limits = std::numeric_limits<To>;
        return static_cast<To>(std::clamp<double>(number, Limits::min(), Limits::max()));
    } else {
        return static_cast<To>(number);
    }
}

class VariableBase {
public:
    virtual ~VariableBase() = default;

    /// The position of the stored value in its range, which runs from 0 to 1.
    virtual float normalised() const = 0;
    virtual void setNormalised(float position) = 0;

    virtual std::string text() const = 0;
    virtual void commit() = 0;
    virtual bool isModified() const = 0;

    /// Writes the committed and the present value.
    virtual std::ostream& print(std::ostream& stream) const = 0;

    /// Keeps the stored value for restore() to bring back exactly.
    virtual void save() = 0;
    virtual void restore() = 0;
};

template <typename T>
class VariableBaseT : public VariableBase {
public:
    virtual T value() const = 0;

    std::string text() const override
    {
        std::ostringstream stream;
        stream.exceptions(std::ios::badbit);
        stream.imbue(std::locale::classic());
        stream << value();
        return stream.str();
    }

    void commit() override { m_reference = value(); }
    bool isModified() const override { return m_reference != value(); }

    std::ostream& print(std::ostream& stream) const override
    {
        return stream << m_reference << ", " << value();
    }

private:
    T m_reference{};
};

template <typename T, typename U = T>
class Variable : public VariableBaseT<T> {
public:
    float normalised() const override { return static_cast<float>(current); }
    void setNormalised(float position) override { current = saturated<U>(position); }
    T value() const override { return saturated<T>(current); }
    void save() override { m_saved = current; }
    void restore() override { current = m_saved; }

    U current{};

private:
    U m_saved{};
};

/// A linear range. The integer kinds take the nearest step.
template <typename T, typename U = T>
class VarScaled : public Variable<T, U> {
public:
    VarScaled(U min, U max, U initial = {})
        : m_min(min)
        , m_span(static_cast<float>(max - min))
    {
        this->current = initial;
    }

    float normalised() const override { return static_cast<float>(this->current - m_min) / m_span; }

    void setNormalised(float position) override
    {
        const float offset = m_span * position;
        if constexpr (std::is_integral_v<T>)
            this->current = m_min + saturated<U>(std::floor(offset + 0.5F));
        else
            this->current = m_min + offset;
    }

protected:
    U m_min;
    float m_span;
};

/// A range whose positions are even in the logarithm of the value.
template <typename T>
class VarLogScale : public VarScaled<T, float> {
public:
    VarLogScale(float min, float max, float initial = 0)
        : VarScaled<T, float>(std::log(min), std::log(max), initial)
    {}

    float normalised() const override
    {
        return (std::log(this->current) - this->m_min) / this->m_span;
    }

    void setNormalised(float position) override
    {
        this->current = std::exp(this->m_min + this->m_span * position);
    }
};

/// A choice from 0 upwards, whose text tells what it means.
template <typename T>
class MeaningMap : public VarScaled<T> {
public:
    MeaningMap(std::initializer_list<const char*> meanings, T initial)
        : VarScaled<T>(0, static_cast<T>(meanings.size() - 1), initial)
        , m_meanings(meanings)
    {}

    std::string text() const override
    {
        const auto index = static_cast<std::size_t>(this->value());
        const std::string number = VarScaled<T>::text();
        return index < m_meanings.size() ? number + '=' + m_meanings[index] : number;
    }

private:
    std::vector<const char*> m_meanings;
};

class VarChannel : public MeaningMap<unsigned> {
public:
    VarChannel()
        : MeaningMap({"off", "dark", "light", "both"}, 0)
    {}
};

} // namespace kestrix
