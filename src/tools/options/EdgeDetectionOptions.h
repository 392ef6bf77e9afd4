#pragma once

#include "tools/OwnedWidget.h"
#include "tools/options/PersistentWidget.h"

#include <QSlider>

class EDOs;
class LevelChooser;
class QLabel;
class VdSourceImage;
class ZoRegion;

/// The picture's edge-finding options. It starts the analysis when a session begins, and again
/// whenever the sensitivity or the width changes.
///
/// With "Restore from Last Session" on, the controls keep their values between runs. The panel
/// itself is never shown: three of its pieces are lent to an options page.
class EdgeDetectionOptions : public QWidget {
    Q_OBJECT

public:
    EdgeDetectionOptions();
    ~EdgeDetectionOptions() override;

    QWidget* sensitivityWidget() const { return m_sensitivityWidget; }
    QWidget* widthWidget() const { return m_widthWidget; }
    QWidget* defaultsButton() const { return m_defaultsButton; }

    /// Whether there are options, and they ask for any edges at all.
    bool edgesPossible() const;

private:
    void buildWidthPart();
    void buildSensitivityPart();
    void buildContrastPart();
    void buildTexturePart();
    void buildDefaultsButton();
    void followModel();

    void adoptControlValues();
    void showOptions();
    void showSensitivity(int sensitivity);
    void applyShownValues();
    void findEdges();
    void setEnablednessOfButtons();

    void sensitivityChangedSlot(int sensitivity);
    void widthChangedSlot(int width);
    void contrastChanged(int contrast);
    void textureFilterChanged(int texture);
    void setDefaultsSlot();

    void sessionHasBegunSlot();
    void imageChangedSlot(const VdSourceImage* image);
    void resolutionChangedSlot(int oldDivisor, int newDivisor);
    void activeRegionChangedSlot(ZoRegion* region);

    /// Those of the picture. Null from the closing of one picture to the next one's session.
    QPointer<EDOs> m_options;
    /// Set while the options are being written into the controls.
    bool m_updating = false;

    OwnedWidget<QWidget> m_sensitivityWidget;
    OwnedWidget<QWidget> m_widthWidget;
    OwnedWidget<QWidget> m_defaultsButton;
    QLabel* m_sensitivityLabel = nullptr;
    PersistentWidget<QSlider, int>* m_sensitivitySlider = nullptr;
    PersistentWidget<QSlider, int>* m_widthSlider = nullptr;
    LevelChooser* m_contrast = nullptr;
    LevelChooser* m_texture = nullptr;
};
