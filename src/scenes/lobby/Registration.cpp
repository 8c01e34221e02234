/*
 * Builds the registration: the form for the player's details, the consent card, the button to go
 * on and the popup that offers saved details. Most widgets go to LobbyManager2, the consent clicks
 * to GDRPScreenCtrl. The button to go on starts disabled, and enabling it is left to the lobby
 * manager that holds it.
 */
#include "game/content/UITextHolder.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/lobby/LobbyManager2.h"
#include "game/ui/EntryScreens.h"
#include "scenes/Widgets.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

// The name also goes into the nickname, which must fit the room service's 256 bytes in any script.
constexpr int LongestName = 24;
constexpr int LongestDivision = 40;

void BuildFields(Node parent, LobbyManager2& lobby)
{
    const Node card = Card(parent, "Details").Column(Theme::FieldGap);
    lobby.playerNameInput = Field(card, "NameField", {"nameFieldTxt", "Name"}).Limit(LongestName);
    // The recipe makes the field and its complaint together, and the lobby manager needs both: one
    // to read the address, the other to show when it is not valid.
    const EmailParts email = EmailField(card, {"invalidEmailTxt", "This e-mail address is not valid"});
    lobby.emailInput = email.field;
    lobby.invalidTxt = email.complaint;
    lobby.divisionInput = Field(card, "DivisionField", {"divisionFieldTxt", "Division"}).Limit(LongestDivision);
}

Widget<RichText> Link(Widget<Button> button, const Wording& wording)
{
    // Markup has to be on, or the <u> tags in the wordings would appear as plain characters. The
    // label is returned and not the button, so the click must be attached before the button is
    // passed in, as both callers do.
    return RichBody(button.Grow(), wording)
        .Named("Label")
        .Markup()
        .Color(Theme::Violet)
        .FontSize(Theme::NoteSize)
        .BestFit();
}

Node BuildConsent(Node parent, const GameScene& scene)
{
    auto& consent = scene.Manager<GDRPScreenCtrl>();
    const Node card = Card(parent, "ConsentHolder").Column(0).Padding({32, 32, 24, 12});
    Checkbox(card, "Consent", {"consentTxt", "I accept the terms of use and the privacy policy"})
        .OnChange(consent, &GDRPScreenCtrl::SelectGDRPCheckMark);

    const Node links = card.Child("Links").Row().Height(Theme::Touch);
    Link(BareButton(links, "OpenTerms").OnClick(consent, &GDRPScreenCtrl::OpenTermsOfUseScreen),
         {"readTermsTxt", "<u>Terms of Use</u>"});
    // The label of this link is also kept by UITextHolder, while the one for the terms is not.
    scene.Manager<UITextHolder>().privacyText =
        Link(BareButton(links, "OpenPrivacy").OnClick(consent, &GDRPScreenCtrl::OpenPrivacyPolicyScreen),
             {"readPrivacyTxt", "<u>Privacy Policy</u>"});
    return card;
}

Node BuildSavedDataPopup(Node parent, LobbyManager2& lobby)
{
    const auto [popup, card] = Notice(parent, "SavedDataPopup", "user");
    Heading(card, {"welcomeBackTxt", "Welcome back!"});
    Body(card, {"useSavedDataTxt", "Would you like to play with the details you entered last time?"});
    // Both answers reach the same method, and the flag tells them apart: true for the saved
    // details, false for a new player.
    PrimaryButton(card, "ExistingUser", {"existingUserTxt", "Yes, that's me"})
        .OnClick(lobby, &LobbyManager2::UserRegistrationDataSelectionBtnClick, true);
    QuietButton(card, "NewUser", {"newUserTxt", "I'm someone else"})
        .OnClick(lobby, &LobbyManager2::UserRegistrationDataSelectionBtnClick, false);
    return popup;
}

} // namespace

void BuildRegistration(const GameScene& scene)
{
    auto& lobby = scene.Manager<LobbyManager2>();
    const Node view = View(scene.lobby, "Registration");
    lobby.regInputFieldHolder = view;

    const auto [details, agreement] = Spread(view);
    const Node logo = Logo(details).Height(150);
    // Landscape leaves too little height for the logo above the heading and three fields, so it is
    // dropped there.
    ByOrientation(details, [logo](Node, bool landscape) { logo->SetActive(!landscape); });
    Heading(details, {"registrationTitleTxt", "Who's playing?"});
    BuildFields(details, lobby);

    lobby.gdprHolder = BuildConsent(agreement, scene);
    lobby.createRoomBtn = PrimaryButton(agreement, "Submit", {"submitRegistrationTxt", "Continue"})
                              .Disabled()
                              .OnClick(lobby, &LobbyManager2::ShowHostOrJoinScreenBtnClick);
    BackButton(view).OnClick(scene.Manager<idleScreen>(), &idleScreen::ShowIdleScreen);

    // The popup hangs under the alerts node and not in this view, so switching the view does not
    // affect it.
    lobby.registrationDataFillPopup = BuildSavedDataPopup(scene.alerts, lobby);
}

} // namespace skyvale
