/*
 * Lets the person edit the stored options and the colours, and settles both when the dialog
 * closes. The two kinds take different paths: the check boxes are copies that reach AppPreferences
 * on acceptance, while the colours are edited through their own buttons and are then committed or
 * reverted. Both are settled in done().
 */
#include "ui/PreferencesDialog.h"

#include "support/AppPreferences.h"
#include "support/ZoColor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent)
    , m_persistOptions(new QCheckBox(tr("Restore from Last Session")))
    , m_useTabletPressure(new QCheckBox(tr("Pen pressure changes the brush size")))
{
    setWindowTitle(tr("Preferences"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::RestoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button has the reset role, which triggers neither accepted nor rejected, so it needs
    // its own connection and leaves the dialog open.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &PreferencesDialog::restoreDefaults);

    auto* layout = new QVBoxLayout(this);
    // Holds the dialog at the size that its contents ask for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(createOptionsGroup());
    layout->addWidget(createColoursGroup());
    layout->addWidget(buttons);
}

// QDialog sends accept() and reject() through here, and Escape ends in reject(), so one override
// covers each way of closing.
void PreferencesDialog::done(int result)
{
    AppPreferences* preferences = AppPreferences::instance();
    if (result == Accepted) {
        preferences->setPersistOptions(m_persistOptions->isChecked());
        preferences->setUseTabletPressure(m_useTabletPressure->isChecked());
    }
    // Runs for a rejected dialog too, since a picked colour is already in effect and has to be
    // taken back.
    for (ZoColor* colour : preferences->colours()) {
        if (result == Accepted)
            colour->commitChangeSlot();
        else
            colour->revertChangeSlot();
    }
    QDialog::done(result);
}

QGroupBox* PreferencesDialog::createOptionsGroup()
{
    const AppPreferences* preferences = AppPreferences::instance();
    // The boxes were made in the constructor's initialiser list, and must exist before this is
    // called.
    m_persistOptions->setChecked(preferences->persistOptions());
    m_persistOptions->setToolTip(
        tr("Keep the edge settings and the working resolution from one photo to the next"));
    m_useTabletPressure->setChecked(preferences->useTabletPressure());

    auto* group = new QGroupBox(tr("Tools"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_persistOptions);
    layout->addWidget(m_useTabletPressure);
    return group;
}

QGroupBox* PreferencesDialog::createColoursGroup()
{
    auto* group = new QGroupBox(tr("Colors"));
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    layout->setColumnStretch(1, 1);
    for (int row = 0; ZoColor * colour : AppPreferences::instance()->colours()) {
        layout->addWidget(colour->colourButton(), row, 0);
        // The row is advanced here, after the button has used it, so that button and label share a
        // row.
        layout->addWidget(new QLabel(colour->description()), row++, 1);
    }
    return group;
}

void PreferencesDialog::restoreDefaults()
{
    // Changes the boxes alone. Cancel still drops this, because done() stores them on acceptance
    // only.
    m_persistOptions->setChecked(false);
    m_useTabletPressure->setChecked(true);
    for (ZoColor* colour : AppPreferences::instance()->colours())
        colour->restoreDefaultSlot();
}
