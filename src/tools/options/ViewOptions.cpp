/*
 * Holds the show-edges state in a check box that is never put into the strip's layout, and gives
 * access to the strip through one global pointer. The constructor sets that pointer and the
 * destructor clears it.
 */
#include "tools/options/ViewOptions.h"

#include "tools/options/OptionRow.h"
#include "tools/options/PersistentWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>

namespace {

ViewOptions* theViewOptions = nullptr;

}

ViewOptions::ViewOptions(QWidget* parent)
    : QWidget(parent)
    , m_showEdgesBox(std::make_unique<PersistentWidget<QCheckBox, bool>>(
          nullptr, "ViewOptions", "Show Delete Edges", true, false))
{
    constexpr int Spacing = 10;
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(Spacing);
    layout->setContentsMargins({});

    QFrame* line = newVerticalSeparator();
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    theViewOptions = this;
}

ViewOptions::~ViewOptions()
{
    theViewOptions = nullptr;
}

ViewOptions* ViewOptions::instance()
{
    return theViewOptions;
}

bool ViewOptions::vectorEdgesShown() const
{
    return m_showEdgesBox->isChecked();
}

void ViewOptions::addWidget(QWidget* widget)
{
    layout()->addWidget(widget);
}

void ViewOptions::setShowVectorEdges(bool show)
{
    m_showEdgesBox->setChecked(show);
}

void ViewOptions::setShowVectorEdgesEnabled(bool enabled)
{
    // Disabling twice would otherwise remember the box as already cleared, and enabling could no
    // longer bring the edges back.
    if (m_showEdgesBox->isEnabled() == enabled)
        return;

    if (!enabled)
        m_rememberedShowEdges = vectorEdgesShown();
    m_showEdgesBox->setChecked(enabled && m_rememberedShowEdges);
    m_showEdgesBox->setEnabled(enabled);
}
