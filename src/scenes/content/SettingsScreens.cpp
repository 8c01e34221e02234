/*
 * Builds the settings corner, the update menu and the download confirmation as node trees, and
 * hands the nodes to UpdateAPIManager, whose methods most of the buttons call. The buttons that
 * ask for a download or answer the confirmation go to UpdateDataParser instead. The store's fields
 * are shared state between the builders, so their order matters: the list of entries must be
 * filled before DimBehind takes its front, and the choice view must exist before the update view
 * starts to watch it.
 */
#include "game/content/UpdateAPIManager.h"
#include "game/download/APIMenuBtnHandler.h"
#include "game/download/SubMenuButtonMover.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/LobbyManager2.h"
#include "game/minigames/TutorialManager.h"
#include "scenes/Widgets.h"
#include "scenes/content/ContentScreens.h"

#include <algorithm>

namespace skyvale {
namespace {

constexpr float EntryWidth = 440;
constexpr float EntryPitch = Theme::Touch + 14;
constexpr float EntryShade = 0.7f;
constexpr float AlertSize = 40;

const Wording UpdateContent{"updateContentTxt", "Update content"};
const Wording ChangeContent{"changeContentTxt", "Quiz and language"};

/// Waits beyond the right edge of the screen, below the entries made before it.
void AddEntry(Widget<Button> entry, UpdateAPIManager& store, void (UpdateAPIManager::*open)())
{
    // The size of the list is the index of this entry, so it has to be read before the push_back
    // below: the first entry sits at Theme::TopBar, the second one EntryPitch lower.
    const float top = Theme::TopBar + EntryPitch * float(store.apiSettingSubMenuBtnsToMove.size());
    entry.Size(EntryWidth, Theme::Touch).At(Alignment::UpperRight, -EntryWidth - Theme::Gap, top).OnClick(store, open);
    auto& mover = entry.Owner().Add<SubMenuButtonMover>();
    // Read back from the rect, so the entry must already have its size and place.
    mover.SubMenuHideUIPos = entry.Owner().rect.position;
    mover.SubMenuViewUIPos = {-Theme::Gap, -top};
    store.apiSettingSubMenuBtnsToMove.push_back(entry);
}

/// The screen darkens as the entries slide in over it, and stays within reach.
void DimBehind(Node entry, Widget<Image> shade)
{
    // The refresh hangs on the parent and not on the shade, because the shade is switched off at a
    // share of 0 and a refresh of its own could never bring it back.
    KeepFresh(*entry->Parent(), [entry, shade] {
        const auto& mover = entry->Get<SubMenuButtonMover>();
        const float out = mover.SubMenuHideUIPos.x;
        // How far the entry has come from its hidden place to its open one. With out at 500 and
        // the open place at -20, an entry at 240 gives (240 - 500) / (-20 - 500) = 0.5, so the
        // shade gets an alpha of 0.35. The two places must differ in x, or this divides by zero;
        // the clamp keeps the alpha in range if the entry moves past either end.
        const float share = std::clamp((entry->rect.position.x - out) / (mover.SubMenuViewUIPos.x - out), 0.f, 1.f);
        shade->color.setAlphaF(share * EntryShade);
        shade.Owner().SetActive(share > 0);
    });
}

Node BuildSubMenu(Node layer, UpdateAPIManager& store)
{
    const Node corner = layer.Child("SettingsCorner");
    const auto shade = Art(corner, "Shade").Background(Theme::Shade()).Hidden();
    const auto gear = CornerButton(corner, "Settings", "settings", Alignment::UpperRight, Slot::Settings)
                          .OnClick(store, &UpdateAPIManager::APISubMenuAnimateBtnClick);
    const Node sign = gear.Child("AlertSign").Size(AlertSize).At(Alignment::UpperRight, -8, -8).Hidden();
    sign.Background(Theme::Flat(Theme::Accent, Theme::Round));
    Icon(sign, "alert", 26).Color(Theme::Ink).At(Alignment::MiddleCenter, 0, 1);
    store.apiAlertSignGO = sign;

    AddEntry(SecondaryButton(corner, "Update", UpdateContent, "download"), store,
             &UpdateAPIManager::ClickOpenUpdateMenu);
    AddEntry(SecondaryButton(corner, "ChangeContent", ChangeContent, "globe"), store,
             &UpdateAPIManager::ClickOpenContentChangeMenu);
    // The first entry alone drives the shade, so the list must not be empty here, and the shade
    // only matches the other entries while they move in step with it.
    DimBehind(*store.apiSettingSubMenuBtnsToMove.front(), shade);
    return corner;
}

/// A text that takes no room while it has nothing to say.
Widget<UiText> Message(Node card, const QString& name, QColor color)
{
    const Node line = card.Child(name + "Line").Column();
    const auto text = Note(line, {}).Named(name).Bold().Color(color);
    // The card does the watching, since a hidden line would stop refreshing and could not return
    // when a text arrives.
    KeepFresh(card, [line, text] { line->SetActive(text.Owner().IsActive() && !text->text.isEmpty()); });
    return text;
}

Widget<Dropdown> LabelledSelect(Node parent, const QString& name, const QString& icon)
{
    const Node row = parent.Child(name + "Row").Row();
    Badge(row, icon, Theme::Violet, 64);
    // Starts disabled, and nothing here enables it; that is left to the store, which receives the
    // widget.
    return Select(row, name).Grow().Disabled();
}

void BuildChoiceView(Node card, UpdateAPIManager& store)
{
    // Hidden at first, so the menu opens on the update view, which shows whenever this one does
    // not.
    const Node view = card.Child("ChoiceView").Column().Hidden();
    Heading(view, ChangeContent);
    store.campaignDropDown =
        LabelledSelect(view, "CampaignDropdown", "star").OnChange(store, &UpdateAPIManager::CampaignSelectionChange);
    store.languageDropDown =
        LabelledSelect(view, "LanguageDropdown", "globe").OnChange(store, &UpdateAPIManager::LanguageSelectionChange);
    store.selectYourContentTextGO = view;
}

void BuildUpdateView(Node card, UpdateAPIManager& store, UpdateDataParser& request)
{
    const Node view = card.Child("UpdateView").Column();
    Heading(view, UpdateContent);
    Body(view, {"updateHelpTxt", "Get the latest quizzes from the server."});
    // This button only opens the confirmation; the answer given there goes to
    // DownloadConfirmationInputResult.
    store.APIUpdateBtn = PrimaryButton(view, "StartDownload", {"downloadTxt", "Download"}, "download")
                             .OnClick(request, &UpdateDataParser::ShowHideDownloadConfirmation, true);
    QuietButton(view, "ResetContent", {"resetContentTxt", "Remove downloaded content"})
        .OnClick(store, &UpdateAPIManager::SetToDefault);
    // Ties the two views together so that the store has to switch only the choice view. The field
    // is read anew at each refresh, so it must be set before the first one and stay set.
    KeepFresh(card, [view, &store] { view->SetActive(!store.selectYourContentTextGO->IsActive()); });
}

void BuildMenu(Node layer, UpdateAPIManager& store, UpdateDataParser& request)
{
    const auto [menu, card] = Dialog(layer, "UpdateMenu");
    BuildChoiceView(card, store);
    BuildUpdateView(card, store, request);
    store.campaignSelectionMsgTxt = Message(card, "ContentLoaded", Theme::Violet);
    DeclareText(menu, {"campaignLoadedTxt", "is ready to play"});
    store.campaignErrorMsgTxt = Message(card, "CampaignError", Theme::Wrong);
    DeclareText(menu, {"noCampaignTxt", "No complete quiz is on this device yet."});
    store.closeUpdateMenuBtn = SecondaryButton(card, "CloseMenu", Words::Close)
                                   .OnClick(store, &UpdateAPIManager::CloseBtnClick, Ref<Object>(menu));
    store.updateMenuGO = menu;
}

void BuildConfirmation(Node layer, UpdateAPIManager& store, UpdateDataParser& request)
{
    const auto [dialog, card] = Notice(layer, "DownloadConfirmation", "download");
    Heading(card, {"confirmDownloadTxt", "Download now?"});
    Body(card, {"confirmDownloadHelpTxt", "The quizzes on this device will be replaced by the latest ones."});
    // Both buttons of this dialog call the same method, and the bound flag carries the answer:
    // true to download, false to leave things as they are.
    store.downloadBtnGO = PrimaryButton(card, "ConfirmDownload", {"downloadTxt", "Download"})
                              .OnClick(request, &UpdateDataParser::DownloadConfirmationInputResult, true);
    QuietButton(card, "CancelDownload", Words::NotNow)
        .OnClick(request, &UpdateDataParser::DownloadConfirmationInputResult, false);
    store.downloadConfirmationScreenGO = dialog;
}

} // namespace

void BuildSettings(const GameScene& scene)
{
    auto& store = scene.Manager<UpdateAPIManager>();
    auto& request = scene.Manager<UpdateDataParser>();
    const Node corner = BuildSubMenu(scene.settings, store);
    // Gear, shade and entries are all children of this one node, so a manager that switches it off
    // takes them away together.
    scene.Manager<LobbyManager2>().apiUpdateBtn = corner;
    scene.Manager<TutorialManager>().updateDataBtn = corner;
    BuildMenu(scene.settings, store, request);
    BuildConfirmation(scene.settings, store, request);

    // The picture is found by the name that the idle screen gives it, so that screen must be built
    // before this runs. Its tap handler calls the same method as the gear.
    const Node splash = scene.Find("SplashImage");
    splash->Get<Image>().blocksPointer = true;
    splash->Add<APIMenuBtnHandler>().onTapClick.Subscribe(store, &UpdateAPIManager::APISubMenuAnimateBtnClick);
}

} // namespace skyvale
