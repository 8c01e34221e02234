/*
 * Builds the terms of use and the privacy policy as two hidden views of the same make in the
 * settings layer. BuildDocument lays out heading, scrolling text and close button;
 * BuildConsentDocuments then connects the button and hands view and text to GDRPScreenCtrl.
 */
#include "game/download/GDRPScreenCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/content/ContentScreens.h"

namespace skyvale {
namespace {

constexpr int DocumentSize = 27;
constexpr float DocumentWidth = 940;

// Shown where the content service has no document in the player's language.

const QString BuiltInTerms = "Skyvale is a quiz that you play with other people.\n\n"
                             "Choose a name that you are happy for them to see, and be kind in the text and voice "
                             "chat.\n\n"
                             "The quizzes and the server are provided by the organiser of your game, whose own terms "
                             "also apply. The game comes as it is, without any warranty.";

const QString BuiltInPrivacyPolicy =
    "Your name, e-mail address and division are kept on this device, so that you need not type them again.\n\n"
    "When you play a quiz they are sent, with your answers and your score, to the other devices in the room and to "
    "the organiser's server.\n\n"
    "What you write or say in a room's chat passes through that server to the other players.\n\n"
    "Ask the organiser of your game to see or delete what is stored about you.";

// What the caller still needs after the layout. The close button does nothing until the caller
// gives it a handler.
struct Document {
    Node view;
    Widget<UiText> text;
    Widget<Button> close;
};

Document BuildDocument(Node layer, const QString& name, const Wording& title, const QString& builtIn)
{
    // The other names derive from this one: "Terms" gives TermsScroll, TermsText and CloseTerms.
    const Node view = OpaqueView(layer, name).Hidden();
    const Node card = Card(view).Fill(Insets::All(Theme::Margin)).MaxWidth(DocumentWidth);
    Heading(card, title);
    const ScrollParts scroll = ScrollArea(card, name + "Scroll");
    // The scroll area takes the height that heading and button leave, so a long document scrolls
    // while the close button stays in view.
    scroll.view.Grow();
    scroll.content.Padding(Theme::Gap, 0);
    // The built-in text is passed as a bare string and so has no identifier. ListText skips it,
    // whereas the title and the close button do enter the table of UI texts.
    return {view, Body(scroll.content, builtIn).Named(name + "Text").FontSize(DocumentSize).Left(),
            PrimaryButton(card, "Close" + name, Words::Close)};
}

} // namespace

void BuildConsentDocuments(const GameScene& scene)
{
    auto& consent = scene.Manager<GDRPScreenCtrl>();

    const Document terms = BuildDocument(scene.settings, "Terms", {"termsTitleTxt", "Terms of Use"}, BuiltInTerms);
    terms.close.OnClick(consent, &GDRPScreenCtrl::CloseTermsOfUseScreen);
    consent.termsofUseTextViewGO = terms.view;
    consent.termsAndConditionsText = terms.text;

    const Document privacy =
        BuildDocument(scene.settings, "Privacy", {"privacyTitleTxt", "Privacy Policy"}, BuiltInPrivacyPolicy);
    privacy.close.OnClick(consent, &GDRPScreenCtrl::ClosePrivacyPolicyScreen);
    consent.privacyPolicyTextViewGO = privacy.view;
    consent.privacyPolicyText = privacy.text;
}

} // namespace skyvale
