/*
 * Keeps a colour in three versions: in use, committed and default. Changes after construction go
 * through setCurrent(), which updates the swatch and announces the colour; committing only copies
 * the colour in use, and reverting or restoring feeds an older version back through setCurrent().
 * A persisted colour reads its settings entry when constructed and writes the colour in use when
 * destroyed. The custom colours of the dialog are shared by the whole process, loaded before the
 * first dialog and stored after each accepted one.
 */
#include "support/ZoColor.h"

#include "support/Desktop.h"

#include <QAction>
#include <QColorDialog>
#include <QMainWindow>
#include <QSettings>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int SwatchSide = 32;

QString settingsKey(const QString& name)
{
    return "Colors/" + name;
}

QString customColourCountKey()
{
    return settingsKey("NumCustomColors");
}

QString customColourKey(int index)
{
    return settingsKey(QString("CustomColor%1").arg(index));
}

QIcon swatchOf(const QColor& colour)
{
    QPixmap swatch(SwatchSide, SwatchSide);
    swatch.fill(colour);
    return swatch;
}

void loadCustomColoursOnce()
{
    static bool loaded = false;
    // exchange() sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(loaded, true))
        return;

    const QSettings settings;
    // A missing entry reads as 0 and leaves the dialog's own colours alone. A stored count above
    // the number of slots is cut down, so that 20 stored colours fill only 16 slots if the dialog
    // has 16.
    const int count =
        std::min(QColorDialog::customCount(), settings.value(customColourCountKey()).toInt());
    for (int i = 0; i < count; ++i)
        QColorDialog::setCustomColor(i,
                                     QColor::fromRgba(settings.value(customColourKey(i)).toUInt()));
}

void storeCustomColours()
{
    QSettings settings;
    settings.setValue(customColourCountKey(), QColorDialog::customCount());
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        settings.setValue(customColourKey(i), QColorDialog::customColor(i).rgba());
}

} // namespace

ZoColor::ZoColor(const QColor& defaultColour, QString keyName, QString description,
                 Persistence persistence)
    : m_current(defaultColour)
    , m_default(defaultColour)
    , m_keyName(std::move(keyName))
    , m_description(std::move(description))
    , m_persistence(persistence)
{
    if (m_persistence == Persistence::Persisted) {
        const auto stored = QSettings().value(settingsKey(m_keyName)).value<QColor>();
        // A missing or unreadable entry gives an invalid colour, and the default then stays in
        // use.
        if (stored.isValid())
            m_current = stored;
    }
    m_committed = m_current;
}

ZoColor::ZoColor(const QVariant& saved)
{
    const QVariantMap map = saved.toMap();
    m_default = map.value("default_").value<QColor>();
    m_current = map.value("qColor_").value<QColor>();
    // If the map lacks the default as well, the colour remains invalid.
    if (!m_current.isValid())
        m_current = m_default;
    m_committed = m_current;
    m_keyName = map.value("keyname_").toString();
    m_description = map.value("desc_").toString();
}

ZoColor::~ZoColor()
{
    if (m_persistence == Persistence::Persisted)
        QSettings().setValue(settingsKey(m_keyName), m_current);
    // The pointer is null if a parent has already deleted the button, and a button that has a
    // parent is left to it.
    if (m_button && !m_button->parent())
        delete m_button;
}

void ZoColor::setCurrent(const QColor& colour)
{
    m_current = colour;
    // The action exists only once colourButton() has been called. The signal below goes out in any
    // case, even when the colour is the same as before.
    if (m_changeAction)
        m_changeAction->setIcon(swatchOf(m_current));
    emit colorChanged(m_current);
}

QVariant ZoColor::toVariant() const
{
    return QVariantMap{{"qColor_", m_current},
                       {"default_", m_default},
                       {"keyname_", m_keyName},
                       {"desc_", m_description},
                       {"persist_", static_cast<int>(m_persistence)}};
}

QToolButton* ZoColor::colourButton()
{
    // The action belongs to this object and outlives a button deleted by its parent, so a second
    // button takes over the same action with its up-to-date swatch.
    if (!m_changeAction) {
        m_changeAction =
            new QAction(swatchOf(m_current), tr("Change ") + m_description + tr(" color"), this);
        connect(m_changeAction, &QAction::triggered, this, &ZoColor::changeColorSlot);
    }
    if (!m_button) {
        m_button = new QToolButton;
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setDefaultAction(m_changeAction);
    }
    return m_button;
}

void ZoColor::restoreDefaultSlot()
{
    setCurrent(m_default);
}

void ZoColor::revertChangeSlot()
{
    setCurrent(m_committed);
}

void ZoColor::commitChangeSlot()
{
    m_committed = m_current;
}

void ZoColor::changeColorSlot()
{
    loadCustomColoursOnce();
    showStatusMessage(tr("Select ") + m_description + tr(" color"));
    const QColor chosen = QColorDialog::getColor(m_current, mainWindow());
    // Cancelling the dialog returns an invalid colour, and then neither the settings nor the
    // colour change. An accepted colour is in use but not yet committed, so revertChangeSlot() can
    // still undo it.
    if (chosen.isValid()) {
        storeCustomColours();
        setCurrent(chosen);
    }
    showStatusMessage({});
}
