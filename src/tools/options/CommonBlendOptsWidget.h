#pragma once

#include "tools/OwnedWidget.h"
#include "tools/options/PersistentWidget.h"

#include <QSlider>

struct BlendingOptions;
class QLabel;
class VdSourceImage;

/// The picture's edge-blending options: how wide a blend band is laid wherever Delete meets Keep,
/// and the ratio of Feather to Smart blending inside it.
///
/// A new ratio makes the cut-out afresh; a new width waits for the next one. With "Restore from
/// Last Session" on, the controls keep their values between runs. The panel itself is never shown:
/// its two pieces are lent to an options page.
class CommonBlendOptsWidget : public QWidget {
    Q_OBJECT

public:
    enum class BlendWidths { None, Thin, Medium, Thick };

    CommonBlendOptsWidget();
    ~CommonBlendOptsWidget() override;

    QWidget* blendWidthWidget() const { return m_blendWidthWidget; }
    QWidget* blendRatioWidget() const { return m_blendRatioWidget; }

    /// Shows the record, snaps its width to the nearest choice, and makes the nearest step to its
    /// ratio the picture's.
    void setOptions(BlendingOptions& options);
    /// Writes the controls into the record, and announces nothing.
    void getOptions(BlendingOptions& options) const;

public slots:
    /// Sets the picture's width. The combo box keeps its choice.
    void setAutoBlueWidthToChoice(CommonBlendOptsWidget::BlendWidths choice);
    /// Sets the picture's ratio to all Feather or all Smart. The slider stays where it is.
    void setBinaryBlendRatio(bool feather);

private:
    void buildWidthPart();
    void buildRatioPart();
    /// Also makes the position's ratio the picture's, and announces it.
    void updateRatioTitle(int position);
    void imageChangedSlot(const VdSourceImage* image);

    OwnedWidget<QWidget> m_blendWidthWidget;
    OwnedWidget<QWidget> m_blendRatioWidget;
    PersistentWidget<QComboBox, QString>* m_widthBox = nullptr;
    PersistentWidget<QSlider, int>* m_ratioSlider = nullptr;
    QLabel* m_ratioTitle = nullptr;
    bool m_patchRatioTracksImage = false;
};
