/*
 * Keeps four edge-finding controls and the picture's option record in step, and starts the
 * analysis. A slider change goes through its slot into a `shown` value, then through
 * applyShownValues() to findEdges(). In the other direction showOptions() writes the record into
 * the controls, with m_updating set so that their signals start no analysis. Contrast and texture
 * clicks change the record alone and wait for the next analysis. m_options is shared by nearly all
 * of this and can be null between pictures, so slots test it before use.
 */
#include "tools/options/EdgeDetectionOptions.h"

#include "model/ZoModel.h"
#include "model/regions/ZoRegion.h"
#include "picture/VdSourceImage.h"
#include "support/AppPreferences.h"
#include "tools/options/LevelChooser.h"
#include "tools/options/OptionRow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int DefaultSensitivity = 10;
constexpr int DefaultWidth = 8;

SegmentationStuff& imageState()
{
    return *ZoModel::instance()->imageSegmentationStuff();
}

// The slider first holds the stored value as its whole range, so setRange() is what clamps it: a
// stored 0 becomes 1. Callers connect signals only afterwards, so neither loading nor clamping
// reaches a slot.
PersistentWidget<QSlider, int>* newSlider(const char* name, int defaultValue, int maximum)
{
    auto* slider =
        new PersistentWidget<QSlider, int>(nullptr, "EdgeDetectionOptions", name, defaultValue,
                                           AppPreferences::instance()->persistOptions());
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(1, maximum);
    return slider;
}

// A free function has no tr() of its own; borrowing the class's keeps the text in the same
// translation context as the rest.
QString helpHeading(const QString& title)
{
    return EdgeDetectionOptions::tr("<p><b>Edge Finding&mdash;%1</b></p>").arg(title);
}

} // namespace

EdgeDetectionOptions::EdgeDetectionOptions()
    : m_options(&imageState().options())
{
    // The build steps come first because adoptControlValues() and showOptions() use the controls,
    // and showOptions() the Defaults button too.
    buildWidthPart();
    buildSensitivityPart();
    buildContrastPart();
    buildTexturePart();
    buildDefaultsButton();

    // The controls have read the settings in either case. With persistence on they overrule the
    // picture's record; otherwise the record overwrites what they loaded. Neither branch starts an
    // analysis, which waits for sessionHasBegunSlot().
    if (AppPreferences::instance()->persistOptions())
        adoptControlValues();
    else
        showOptions();
    followModel();
}

EdgeDetectionOptions::~EdgeDetectionOptions()
{
    // The preference may have changed since the controls were built, so it is read again before
    // they are destroyed and write their values. The sliders are children of their rows, and their
    // pointers are good only while the row exists. The choosers are children of this panel and
    // still stand here.
    const bool persist = AppPreferences::instance()->persistOptions();
    if (m_sensitivityWidget)
        m_sensitivitySlider->persist = persist;
    if (m_widthWidget)
        m_widthSlider->persist = persist;
    m_contrast->setPersist(persist);
    m_texture->setPersist(persist);
}

bool EdgeDetectionOptions::edgesPossible() const
{
    // A sensitivity above MaxSensitivity, which the slider cannot reach, means that no edges are
    // wanted. MaxSensitivity itself still counts as possible.
    return m_options && m_options->sensitivity.shown <= EDOs::MaxSensitivity;
}

void EdgeDetectionOptions::buildWidthPart()
{
    m_widthSlider = newSlider("Edge Width Threshold", DefaultWidth, EDOs::MaxWidth);
    auto* box = new QSpinBox;
    box->setSuffix(tr("px"));
    box->setRange(1, EDOs::MaxWidth);
    // Set before the connections below, so that the box takes over the loaded width without
    // sending anything back.
    box->setValue(m_widthSlider->value());
    // Slider and box drive each other. The circle ends by itself, because neither emits
    // valueChanged when it is given the value it already has.
    connect(m_widthSlider, &QSlider::valueChanged, box, &QSpinBox::setValue);
    connect(box, &QSpinBox::valueChanged, m_widthSlider, &QSlider::setValue);
    connect(m_widthSlider, &QSlider::valueChanged, this, &EdgeDetectionOptions::widthChangedSlot);

    const QString title = tr("Edge Width Threshold");
    m_widthWidget.reset(newOptionRow({new QLabel(title + ":   "), m_widthSlider, box}));
    m_widthWidget->setToolTip(tr("Find edges of minimum width (pixels)"));
    m_widthWidget->setWhatsThis(
        helpHeading(title)
        + tr("<p>Sets the minimum width in pixels of a color or texture transition that %1 will "
             "recognize as an edge.</p><p>A small threshold finds many sharp edges, a large one "
             "fewer and broader edges.</p>")
              .arg(QCoreApplication::applicationName()));
}

void EdgeDetectionOptions::buildSensitivityPart()
{
    m_sensitivitySlider = newSlider("Number of Edges", DefaultSensitivity, EDOs::MaxSensitivity);
    connect(m_sensitivitySlider, &QSlider::valueChanged, this,
            &EdgeDetectionOptions::sensitivityChangedSlot);

    constexpr int LabelWidth = 120;
    m_sensitivityLabel = new QLabel;
    m_sensitivityLabel->setMinimumWidth(LabelWidth);
    // The slider got its value before the slot was connected, so the label would stay empty until
    // the first change without this call.
    showSensitivity(m_sensitivitySlider->value());

    m_sensitivityWidget.reset(newOptionRow({m_sensitivityLabel, new QLabel(tr("Fewer  ")),
                                            m_sensitivitySlider, new QLabel(tr("  More"))}));
    m_sensitivityWidget->setToolTip(tr("How finely the image is to be divided"));
    m_sensitivityWidget->setWhatsThis(
        helpHeading(tr("Number of Edges"))
        + tr("<p>Sets how many <b>Delete Edges</b> %1 finds in an image. The higher the setting, "
             "the more objects %1 will identify.</p>")
              .arg(QCoreApplication::applicationName()));
}

void EdgeDetectionOptions::buildContrastPart()
{
    // Position in the list is the level, so Low is 0 and High is 2. The names end up in settings
    // keys such as "EdgeDetectionOptions/EdgeContrast/Low"; renaming one loses the choice stored
    // under it.
    m_contrast =
        new LevelChooser("EdgeDetectionOptions/Edge Contrast",
                         {{{"Low", tr("Low"), tr("Find low contrasting edges")},
                           {"Medium", tr("Medium"), tr("Find normal or greater contrasting edges")},
                           {"High", tr("High"), tr("Find only high contrasting edges")}}},
                         this);
    m_contrast->setTitle(tr("Edge Contrast"));
    m_contrast->setWhatsThis(
        helpHeading(m_contrast->title())
        + tr("<p>Sets the minimum color difference required to identify an edge.</p>"));
    m_contrast->hide();
    connect(m_contrast, &LevelChooser::levelClicked, this, &EdgeDetectionOptions::contrastChanged);
}

void EdgeDetectionOptions::buildTexturePart()
{
    // The group differs from the contrast's because both have a "Medium" button, and the two would
    // otherwise share a key.
    m_texture =
        new LevelChooser("EdgeDetectionOptions/Filtering",
                         {{{"Fine", tr("Fine"), tr("Find small variations in texture")},
                           {"Medium", tr("Medium"), tr("Find moderate variations in texture")},
                           {"Coarse", tr("Coarse"), tr("Find only large variations in texture")}}},
                         this);
    m_texture->setTitle(tr("Filter-out Texture"));
    m_texture->setWhatsThis(helpHeading(m_texture->title())
                            + tr("<p>Sets texture recognition.</p>"));
    m_texture->hide();
    connect(m_texture, &LevelChooser::levelClicked, this,
            &EdgeDetectionOptions::textureFilterChanged);
}

void EdgeDetectionOptions::buildDefaultsButton()
{
    auto* button = new QPushButton(tr("Defaults"));
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button->setToolTip(tr("Restore defaults for this image"));
    button->setWhatsThis(
        helpHeading(button->text())
        + tr("<p>Restore the <b>Edge Finding</b> settings to their original values.</p>"));
    connect(button, &QPushButton::clicked, this, &EdgeDetectionOptions::setDefaultsSlot);
    m_defaultsButton.reset(button);
}

// Called last in the constructor, so that no signal of the model meets controls that are not built
// yet.
void EdgeDetectionOptions::followModel()
{
    using Self = EdgeDetectionOptions;
    const ZoModel* model = ZoModel::instance();
    connect(model, &ZoModel::resolutionChanged, this, &Self::resolutionChangedSlot);
    connect(model, &ZoModel::tellImageChanged, this, &Self::imageChangedSlot);
    connect(model, &ZoModel::sessionHasBegun, this, &Self::sessionHasBegunSlot);
    connect(model, &ZoModel::activeRegionChanged, this, &Self::activeRegionChangedSlot);
    // Shares a slot with the line above, since a new active region and a changed status can both
    // alter the outcome.
    connect(model, &ZoModel::ownSmegStatusChanged, this, &Self::activeRegionChangedSlot);
}

void EdgeDetectionOptions::adoptControlValues()
{
    m_options->sensitivity.shown = m_sensitivitySlider->value();
    m_options->width.shown = m_widthSlider->value();
    // With no button checked, level() is empty and the picture keeps its own contrast; the same
    // holds for texture below.
    m_options->contrast.shown = m_contrast->level().value_or(m_options->contrast.shown);
    m_options->texture.shown = m_texture->level().value_or(m_options->texture.shown);
}

void EdgeDetectionOptions::showOptions()
{
    // Each setValue() that changes a slider runs its slot at once. The slot still updates label
    // and record, but applyShownValues() returns early. Without the flag, every slider moved here
    // would start an analysis of its own. The rollback restores the earlier value, so nested calls
    // do no harm to it.
    const QScopedValueRollback updating(m_updating, true);
    m_sensitivitySlider->setValue(m_options->sensitivity.shown);
    m_widthSlider->setValue(m_options->width.shown);
    m_contrast->setLevel(m_options->contrast.shown);
    m_texture->setLevel(m_options->texture.shown);
    setEnablednessOfButtons();
}

void EdgeDetectionOptions::showSensitivity(int sensitivity)
{
    // The lone percent sign at the end is no place marker and stays: 10 gives "Number of Edges:
    // 10 %".
    m_sensitivityLabel->setText(
        QStringLiteral("%1:    %2 %").arg(tr("Number of Edges")).arg(sensitivity));
}

void EdgeDetectionOptions::applyShownValues()
{
    if (m_updating)
        return;

    // What is in effect now comes back if the analysis does not complete.
    m_options->forEach(&ZoValueB::store);
    findEdges();
}

void EdgeDetectionOptions::findEdges()
{
    // Brings the controls and the Defaults button in line with the record before the analysis
    // starts, whichever caller changed it.
    showOptions();
    imageState().findEdges();
}

void EdgeDetectionOptions::setEnablednessOfButtons()
{
    // Without options the test stops at the null pointer and the button is disabled.
    m_defaultsButton->setEnabled(
        m_options && std::ranges::any_of(m_options->values, &ZoValueB::isNotDefault));
}

void EdgeDetectionOptions::sensitivityChangedSlot(int sensitivity)
{
    // Comes before the null test, so that the label follows the slider even when there is no
    // picture.
    showSensitivity(sensitivity);
    if (!m_options)
        return;
    m_options->sensitivity.shown = sensitivity;
    applyShownValues();
}

void EdgeDetectionOptions::widthChangedSlot(int width)
{
    if (!m_options)
        return;
    m_options->width.shown = width;
    // The slider counts pixels at the working resolution, the record also keeps them at full size:
    // 8 at a divisor of 2 is 16. resolutionChangedSlot() starts from this number.
    m_options->widthInImageCoords = width * ZoModel::instance()->resolutionDivisor();
    applyShownValues();
}

void EdgeDetectionOptions::contrastChanged(int contrast)
{
    if (m_options)
        m_options->contrast.shown = contrast;
    // No analysis starts here; only the Defaults button reacts. showOptions() cannot end up in
    // this slot, because levelClicked comes from clicks and not from setLevel().
    setEnablednessOfButtons();
}

void EdgeDetectionOptions::textureFilterChanged(int texture)
{
    if (m_options)
        m_options->texture.shown = texture;
    setEnablednessOfButtons();
}

void EdgeDetectionOptions::setDefaultsSlot()
{
    if (!m_options)
        return;
    // Changes the whole record first and then applies it once. The sliders move inside
    // showOptions(), under m_updating, so resetting several values costs one analysis.
    m_options->forEach(&ZoValueB::setToDefault);
    applyShownValues();
}

void EdgeDetectionOptions::sessionHasBegunSlot()
{
    // Fetched again because imageChangedSlot() clears the pointer when a picture closes. It must
    // be set before findEdges(), which uses it untested.
    m_options = &imageState().options();
    findEdges();
}

void EdgeDetectionOptions::imageChangedSlot(const VdSourceImage* image)
{
    setEnabled(image != nullptr);
    // A new picture does not set the pointer here; that is left to sessionHasBegunSlot().
    if (!image)
        m_options = nullptr;
    setEnablednessOfButtons();
}

void EdgeDetectionOptions::resolutionChangedSlot(int oldDivisor, int newDivisor)
{
    if (!m_options)
        return;
    // Zero or less means that no full-size width has been noted yet, so it is derived from the
    // applied one: 8 at an old divisor of 2 gives 16.
    if (m_options->widthInImageCoords <= 0)
        m_options->widthInImageCoords = oldDivisor * m_options->width.applied;
    // The division drops the remainder, and the clamp keeps the result on the slider: 16 at a new
    // divisor of 4 shows 4, while 3 would give 0 and shows 1.
    m_options->width.shown =
        std::clamp(m_options->widthInImageCoords / newDivisor, 1, EDOs::MaxWidth);
    showOptions();
}

void EdgeDetectionOptions::activeRegionChangedSlot(ZoRegion* region)
{
    setDisabled(region && region->smeg().isChecked());
}
