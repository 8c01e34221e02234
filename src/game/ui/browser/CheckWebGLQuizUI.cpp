/*
 * Rearranges the quiz screen when the web page names an orientation. The message arrives in
 * AutoCheckDeviceOrientationForQuizView, which sets nothing for an unknown name or for the
 * orientation already in use. SetQuizWebGLUI then looks up the matching entry in
 * quizScreenSetting, and Apply writes its sizes and scales to the character grid, the question and
 * the answers. DeviceOrientation listens for a message of its own and answers it with a log entry.
 */
#include "game/ui/browser/CheckWebGLQuizUI.h"

#include "engine/core/Log.h"
#include "engine/platform/PageMessages.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "game/ui/arabic/Twins.h"

namespace skyvale {
namespace {

using enum webGLScreenOrientationTypes;

constexpr float DesktopCheckDelay = 2;

const char* NameOf(webGLScreenOrientationTypes orientation)
{
    return orientation == Portrait ? "Portrait" : orientation == Landscape ? "Landscape" : "None";
}

const char* ScreenOrientation()
{
    return NameOf(Screen::IsLandscape() ? Landscape : Portrait);
}

void SetUp(GridLayout& grid, const GridDetails& details, Alignment alignment, GridLayout::Constraint constraint)
{
    // Checked before the first write, so a grid whose details lack padding keeps all its former
    // settings.
    if (!details.padding)
        throw std::invalid_argument("the grid's layout has no padding");
    const auto [left, right, top, bottom] = *details.padding;
    grid.padding = {float(left), float(right), float(top), float(bottom)};
    grid.cellSize = details.cellSize;
    grid.spacing = details.cellSpacing;
    grid.startCorner = details.startCorner;
    grid.startAxis = details.startAxis;
    grid.childAlignment = alignment;
    grid.constraint = constraint;
    grid.constraintCount = details.gridConstraintCount;
}

void SetScale(Object& object, Vec3 scale)
{
    // The rect scales in two dimensions, so z is dropped.
    object.rect.scale = {scale.x, scale.y};
}

void SetUpTile(Object& tile, const CharacterProgressData& details)
{
    const auto resize = [&details](Object& counter) {
        counter.rect.size = details.charVisitTxtboxWidthHeight;
        counter.Get<UiText>().fontSize = details.charVisitCountTxtFontSize;
    };
    SetScale(tile.Child("characterImg"), details.characterImgLocalScale);
    Object& counter = tile.Child("questCounterTxt");
    resize(counter);
    if (!IsArabicPreferred())
        return;
    // In Arabic the counter has a twin among its children, named questCounterTxt_ArabicTranslator,
    // which needs the same box and font size as the counter itself.
    for (Object* child : counter.Children())
        if (child->name.contains(TwinNameOf(counter)))
            resize(*child);
}

} // namespace

void CheckWebGLQuizUI::Awake()
{
    // The message is matched by this string and not by the method, so renaming the method must
    // leave the string as the page sends it.
    PageMessages::Listen(*this, "AutoCheckDeviceOrientationForQuizView",
                         [this](const QString& text) { AutoCheckDeviceOrientationForQuizView(text); });
}

void CheckWebGLQuizUI::Start()
{
    CallAfter("CheckForWebGLDesktop", DesktopCheckDelay, [this] { CheckForWebGLDesktop(); });
}

void CheckWebGLQuizUI::AutoCheckDeviceOrientationForQuizView(const QString& changeOrientationTo)
{
    if (changeOrientationTo == NameOf(Landscape)) {
        Log::Info("Changing to Landscape View for non-mobile devices from : ", ScreenOrientation());
        if (currentWebGLQuizOrientation != Landscape)
            SetQuizWebGLUI(Landscape);
    } else if (changeOrientationTo == NameOf(Portrait) && currentWebGLQuizOrientation != Portrait) {
        Log::Info("Changing to Portrait View for mobile devices from : ", ScreenOrientation());
        SetQuizWebGLUI(Portrait);
    }
}

void CheckWebGLQuizUI::SetQuizWebGLUI(webGLScreenOrientationTypes orientation)
{
    currentWebGLQuizOrientation = orientation;
    // A missing layout or missing padding ends in the log and goes no further up. What Apply wrote
    // before the failure stays.
    try {
        const auto layout = std::ranges::find(quizScreenSetting, orientation, &WebGLQuizScreenUIData::orientationType);
        if (layout == quizScreenSetting.end())
            throw std::invalid_argument("the scene has no layout for it");
        Apply(*layout);
        Log::Info("New Orientation Set for : ", NameOf(orientation));
    } catch (const std::exception& failure) {
        Log::Error("Exception at the orientation setting for WebGL!!! -> ", failure.what());
    }
}

void CheckWebGLQuizUI::Apply(const WebGLQuizScreenUIData& layout)
{
    using enum GridLayout::Constraint;
    // A scene may do without the character grid, but the question and answer holders further down
    // are used unchecked and have to be set.
    if (characterProgressGridHolder) {
        const CharacterProgressData& progress = layout.characterProgressGridDetails;
        // The same gridConstraintCount means rows here and columns for the answers: a 2 gives two
        // rows of characters but two columns of answers.
        SetUp(*characterProgressGridHolder, progress.gridDetails, Alignment::MiddleCenter, FixedRowCount);
        for (Object* tile : characterProgressGridHolder->Owner().Children())
            SetUpTile(*tile, progress);
    }
    SetScale(*questionImgBoxHolder, layout.questionImageHolderScale);
    questionTextBoxHolder->rect.size = layout.questionTxtboxWidthHeight;
    SetUp(*answersGridHolder, layout.answersGridDetails, Alignment::UpperCenter, FixedColumnCount);
}

void DeviceOrientation::Awake()
{
    PageMessages::Listen(*this, "IsWebGLOrientationLandscape",
                         [this](const QString& text) { IsWebGLOrientationLandscape(text); });
}

void DeviceOrientation::IsWebGLOrientationLandscape(const QString&)
{
    Log::Error("This setting does not support non-WebGL Platform");
}

} // namespace skyvale
