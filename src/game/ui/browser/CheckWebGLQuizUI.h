#pragma once

#include "engine/ui/Layout.h"

#include <optional>
#include <vector>

namespace skyvale {

enum class webGLScreenOrientationTypes { None, Portrait, Landscape };

struct PaddingDetails {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct GridDetails {
    std::optional<PaddingDetails> padding;
    Vec2 cellSize;
    Vec2 cellSpacing;
    GridLayout::Corner startCorner = GridLayout::Corner::UpperLeft;
    GridLayout::Axis startAxis = GridLayout::Axis::Horizontal;
    int gridConstraintCount = 0;
};

struct CharacterProgressData {
    int charVisitCountTxtFontSize = 0;
    Vec3 characterImgLocalScale;
    Vec2 charVisitTxtboxWidthHeight;
    GridDetails gridDetails;
};

/// The measures of the question screen in one orientation.
struct WebGLQuizScreenUIData {
    webGLScreenOrientationTypes orientationType = webGLScreenOrientationTypes::None;
    Vec2 questionTxtboxWidthHeight;
    Vec3 questionImageHolderScale;
    GridDetails answersGridDetails;
    CharacterProgressData characterProgressGridDetails;
};

/// Lays the question screen out upright or on its side, as the page around the game asks.
class CheckWebGLQuizUI : public Component {
public:
    Ref<Object> questionTextBoxHolder;
    Ref<Object> questionImgBoxHolder;
    Ref<GridLayout> answersGridHolder;
    /// Optional. Each of its tiles has the children "characterImg" and "questCounterTxt".
    Ref<GridLayout> characterProgressGridHolder;
    webGLScreenOrientationTypes currentWebGLQuizOrientation = webGLScreenOrientationTypes::None;
    std::vector<WebGLQuizScreenUIData> quizScreenSetting;

    /// Takes "Landscape" or "Portrait" and ignores anything else.
    void AutoCheckDeviceOrientationForQuizView(const QString& changeOrientationTo);
    /// A layout that is missing or incomplete is logged, and applied only as far as it goes.
    void SetQuizWebGLUI(webGLScreenOrientationTypes orientation);

private:
    void Awake() override;
    void Start() override;

    /// A desktop browser needs nothing beyond the page's message.
    void CheckForWebGLDesktop() {}
    void Apply(const WebGLQuizScreenUIData& layout);
};

/// Answers an orientation message that the page may still send, but which no layout follows.
class DeviceOrientation : public Component {
public:
    Ref<CheckWebGLQuizUI> quizWebGLUIRef;

    void IsWebGLOrientationLandscape(const QString& value);

private:
    void Awake() override;
};

} // namespace skyvale
