/*
 * Sets how wide the automatic blend along an edge is and how Feather and Smart blending are mixed,
 * and writes both to the image's blending options. Two option rows, lent to other layouts, hold
 * the width box and the ratio slider. Changes of ratio, by the slider or by setBinaryBlendRatio(),
 * meet in updateRatioTitle(), which stores the ratio and announces it. When the picture changes,
 * setOptions() brings the controls in line with its options.
 */
#include "tools/options/CommonBlendOptsWidget.h"

#include "model/ZoModel.h"
#include "model/options/BlendingStuff.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"
#include "tools/options/OptionRow.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr auto SettingsGroup = "BlendingOptions";

/// In the order of BlendWidths.
constexpr std::array Widths = {0.0F, 0.15F, 0.75F, 1.5F};

/// Feather to Smart, at each position of the slider.
constexpr std::array RatioLabels = {"5:0", "4:1", "3:1", "2:1", "1:1", "1:2", "1:3", "1:4", "0:5"};
constexpr int AllFeather = 0;
// Derived from the labels, so that the slider's range, here 0 to 8, cannot run past the array that
// it indexes.
constexpr int AllSmart = RatioLabels.size() - 1;

BlendingOptions& imageOptions()
{
    return ZoModel::instance()->imageBlendingStuff()->options();
}

int nearestChoice(float width)
{
    const auto distance = [width](float choice) { return std::abs(choice - width); };
    // A width of 0.5 is 0.35 from Thin and 0.25 from Medium, so it gives 2. On a tie, as at 1.125,
    // the first one wins: 2 again.
    return static_cast<int>(std::ranges::min_element(Widths, {}, distance) - Widths.begin());
}

float ratioAt(int position)
{
    // The share of Feather: position 2 of 8 gives 0.75, and the ends give 1 and 0.
    return 1 - static_cast<float>(position) / AllSmart;
}

// The result can index RatioLabels: 0.7 gives 2.4 and so 2, 1.2 is held at 0, and not-a-number
// gives 0.
int nearestPosition(double ratio)
{
    // In this order the bounds also catch a ratio that is not a number.
    return qRound(std::min<double>(AllSmart, std::max<double>(AllFeather, (1 - ratio) * AllSmart)));
}

QString helpHeading(const QString& title)
{
    return QStringLiteral("<p><b>%1&mdash;%2</b></p>")
        .arg(CommonBlendOptsWidget::tr("Edge Blending"), title);
}

} // namespace

CommonBlendOptsWidget::CommonBlendOptsWidget()
{
    buildWidthPart();
    buildRatioPart();
    setEnabled(false);

    ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::tellImageChanged, this, &CommonBlendOptsWidget::imageChangedSlot);
    // With persistent options the controls' own values win and are written to the model; otherwise
    // the controls take the model's.
    if (AppPreferences::instance()->persistOptions())
        getOptions(model->currentBlendingStuff()->options());
    else
        setOptions(model->currentBlendingStuff()->options());
}

CommonBlendOptsWidget::~CommonBlendOptsWidget()
{
    // Asked again, because the preference may have changed since the controls were built.
    const bool persist = AppPreferences::instance()->persistOptions();
    // The row's pointer turns null when a layout has deleted it. The control's plain pointer does
    // not, so the row is tested first.
    if (m_blendWidthWidget)
        m_widthBox->persist = persist;
    if (m_blendRatioWidget)
        m_ratioSlider->persist = persist;
}

void CommonBlendOptsWidget::setOptions(BlendingOptions& options)
{
    const int choice = nearestChoice(options.autoBlueWidthF);
    m_widthBox->setCurrentIndex(choice);
    // The stored width is snapped to the choice that the box shows: 0.5 becomes 0.75.
    options.autoBlueWidthF = Widths[choice];
    m_patchRatioTracksImage = options.isPatchBlendRatioTrackingImage;

    const int position = nearestPosition(options.blendRatioF);
    // setValue() emits nothing when the position stays the same. Blocking it and calling
    // updateRatioTitle() directly updates the title exactly once either way.
    const QSignalBlocker blocker(m_ratioSlider);
    m_ratioSlider->setValue(position);
    updateRatioTitle(position);
}

void CommonBlendOptsWidget::getOptions(BlendingOptions& options) const
{
    options.autoBlueWidthF = Widths[m_widthBox->currentIndex()];
    options.blendRatioF = ratioAt(m_ratioSlider->value());
    options.isPatchBlendRatioTrackingImage = m_patchRatioTracksImage;
}

void CommonBlendOptsWidget::setAutoBlueWidthToChoice(BlendWidths choice)
{
    imageOptions().autoBlueWidthF = Widths[static_cast<int>(choice)];
}

void CommonBlendOptsWidget::setBinaryBlendRatio(bool feather)
{
    // Feather is a ratio of 1 and Smart a ratio of 0; the title, the stored ratio and the signal
    // follow from that position.
    updateRatioTitle(feather ? AllFeather : AllSmart);
}

void CommonBlendOptsWidget::buildWidthPart()
{
    m_widthBox =
        new PersistentWidget<QComboBox, QString>(nullptr, SettingsGroup, "Blend Width", tr("Thin"),
                                                 AppPreferences::instance()->persistOptions());
    // clear() drops this text, so it is kept aside and looked up again among the new items.
    const QString loaded = m_widthBox->currentText();
    m_widthBox->clear();
    // The order has to match Widths, which the index picks from: 2 is Medium, 0.75.
    m_widthBox->addItems({tr("None"), tr("Thin"), tr("Medium"), tr("Thick")});
    m_widthBox->setCurrentText(loaded);
    // activated() comes from the user alone, so setOptions() can set the index without running
    // this.
    connect(m_widthBox, &QComboBox::activated, this,
            [this](int index) { setAutoBlueWidthToChoice(static_cast<BlendWidths>(index)); });

    const QString title = tr("Blend Width");
    m_blendWidthWidget.reset(newOptionRow({new QLabel(title + ": "), m_widthBox}));
    m_blendWidthWidget->setToolTip(tr("Thickness of automatically created blend mask"));
    m_blendWidthWidget->setWhatsThis(
        helpHeading(title)
        + tr("<p>Determines the thickness of <b>Blend</b> automatically created at the edges of "
             "<b>Delete</b>. Inside this band the cut-out fades from solid to clear.</p>")
        + tr("<p>Use the drop down menu to select one of the following options:</p>"
             "<ul><li><b>None</b> leaves a hard edge.</li>"
             "<li><b>Thin</b> suits sharp outlines and fine detail.</li>"
             "<li><b>Medium</b> suits most photos.</li>"
             "<li><b>Thick</b> suits outlines that are soft or out of focus.</li></ul>"));
}

void CommonBlendOptsWidget::buildRatioPart()
{
    m_ratioSlider = new PersistentWidget<QSlider, int>(
        nullptr, SettingsGroup, "Intelligent Blending", AllFeather,
        AppPreferences::instance()->persistOptions());
    m_ratioSlider->setOrientation(Qt::Horizontal);
    m_ratioSlider->setRange(AllFeather, AllSmart);
    connect(m_ratioSlider, &QSlider::valueChanged, this, &CommonBlendOptsWidget::updateRatioTitle);

    constexpr int GapAfterTitle = 7;
    m_ratioTitle = new QLabel;
    m_ratioTitle->setContentsMargins(0, 0, GapAfterTitle, 0);

    m_blendRatioWidget.reset(newOptionRow(
        {m_ratioTitle, new QLabel(tr("Feather  ")), m_ratioSlider, new QLabel(tr("  Smart"))}));
    m_blendRatioWidget->setToolTip(tr("Ratio of Feather and Smart blending across the edge"));
    m_blendRatioWidget->setWhatsThis(
        helpHeading(tr("Intelligent Blending"))
        + tr("<p>%1 has two methods for blending the edges along the cut-out border:</p>"
             "<ul><li><b>Feather</b> fades evenly across the border.</li>"
             "<li><b>Smart</b> follows colour and texture, and so keeps hair and fur.</li></ul>"
             "<p>The slider mixes the two. Prefer Feather where the subject and its background "
             "look alike.</p>")
              .arg(QCoreApplication::applicationName()));
}

void CommonBlendOptsWidget::updateRatioTitle(int position)
{
    m_ratioTitle->setText(
        QStringLiteral("%1:    %2").arg(tr("Intelligent Blending"), RatioLabels[position]));

    const float ratio = ratioAt(position);
    imageOptions().blendRatioF = ratio;
    // ToolBox follows this signal to check or uncheck Edge Smoothing.
    emit ZoModel::instance()->imageBlendRatioChanged(ratio);
}

void CommonBlendOptsWidget::imageChangedSlot(const VdSourceImage* image)
{
    // Closing the picture disables the panel, but the controls still take on the image options.
    setEnabled(image != nullptr);
    setOptions(imageOptions());
}
