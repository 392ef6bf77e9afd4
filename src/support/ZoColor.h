#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QAction;
class QToolButton;

/// A named colour that the person can change, with its default and the value to go back to when a
/// dialog is cancelled.
class ZoColor : public QObject {
    Q_OBJECT

public:
    enum class Persistence {
        Transient = 0,
        /// Read from the settings now, and written back, committed or not, on destruction.
        Persisted = 1,
    };

    ZoColor(const QColor& defaultColour, QString keyName, QString description,
            Persistence persistence);

    /// Reads what toVariant() wrote. The colour is transient whatever the map says, since a file
    /// must not be able to write the person's settings.
    explicit ZoColor(const QVariant& saved);

    ~ZoColor() override;

    /// The colour in use.
    QColor current() const { return m_current; }
    QColor defaultColour() const { return m_default; }
    QString description() const { return m_description; }

    /// Changes the colour in use, without committing it, and announces that.
    void setCurrent(const QColor& colour);

    QVariant toVariant() const;

    /// A swatch that opens the colour dialog. It is made on first use, and again if a parent has
    /// deleted it; one without a parent goes with the colour.
    QToolButton* colourButton();

signals:
    void colorChanged(const QColor& colour);

public slots:
    void restoreDefaultSlot();
    void revertChangeSlot();
    void commitChangeSlot();

    /// Asks for a new colour in a modal dialog.
    void changeColorSlot();

private:
    QColor m_current;
    QColor m_default;
    QColor m_committed;
    QString m_keyName;
    QString m_description;
    Persistence m_persistence = Persistence::Transient;
    QAction* m_changeAction = nullptr;
    QPointer<QToolButton> m_button;
};
