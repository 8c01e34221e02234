/*
 * Assembles the whole game scene in one pass. The GameScene constructor makes the managers' parent
 * and the layers; BuildGameScene then adds the managers, runs the screen builders, and ends with
 * the steps that work on what those have made. The builders are handed the same GameScene, through
 * which they can reach a component with Manager and an object with Find. The order counts: a
 * manager has to be added before it is asked for, and Find knows just the objects made so far.
 */
#include "scenes/GameScene.h"

#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/AutoUpdateFromApiCtrl.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/lobby/chat/VoiceChatManager.h"
#include "game/lobby/chat/VoiceMatchNetworkManager.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/RateMeManager.h"
#include "game/minigames/TutorialManager.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ClientManager.h"
#include "game/session/PlayerAnswersOngoingStatistics.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/Timer.h"
#include "game/session/report/PostOfflineDataCtrl.h"
#include "game/session/voices/VoicesCtrl.h"
#include "game/ui/EntryScreens.h"
#include "game/ui/NativeShare.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMsgHolder.h"
#include "game/ui/SoundManager.h"
#include "game/ui/arabic/ArabicTranslatorCtrl.h"
#include "game/ui/browser/CheckWebGLQuizUI.h"
#include "game/ui/browser/KeyboardScript.h"
#include "game/ui/browser/WebGLInputCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/chat/ChatScreens.h"
#include "scenes/content/ContentScreens.h"
#include "scenes/lobby/LobbyScreens.h"
#include "scenes/minigames/MinigameScreens.h"
#include "scenes/quiz/QuizScreens.h"
#include "scenes/shell/ShellScreens.h"

namespace skyvale {
namespace {

/// Each manager gets an object of its own, which is also its address for the page's messages.
template <class T>
void AddManager(const GameScene& scene, const QString& name)
{
    scene.managers.Child(name).Add<T>();
}

/// Managers wake in this order.
void AddManagers(const GameScene& scene)
{
    // Content
    AddManager<UITextHolder>(scene, "UITextHolder");
    AddManager<UpdateAPIManager>(scene, "UpdateAPIManager");
    AddManager<UpdateDataParser>(scene, "UpdateDataParser");
    AddManager<GDRPScreenCtrl>(scene, "GDRPScreenCtrl");
    AddManager<AutoUpdateFromApiCtrl>(scene, "AutoUpdateFromApiCtrl");

    // Lobby
    AddManager<LobbyManager2>(scene, "LobbyManager2");
    AddManager<HostJoinRoomManager>(scene, "HostJoinRoomManager");
    AddManager<idleScreen>(scene, "idleScreen");
    AddManager<ClientNetworkMngr>(scene, "ClientNetworkMngr");

    // Session
    AddManager<SoundManager>(scene, "SoundManager");
    AddManager<ServerManager>(scene, "ServerManager");
    AddManager<ServerReceiver>(scene, "ServerReceiver");
    // ClientManager and Timer sit on one object, so this pair is chained by hand; AddManager would
    // give each an object of its own.
    scene.managers.Child("ClientManager").With<ClientManager>().With<Timer>();
    AddManager<ClientLeaderboard>(scene, "ClientLeaderboard");
    AddManager<QuizManager>(scene, "QuizManager");
    AddManager<PlayerAnswersOngoingStatistics>(scene, "PlayerAnswersOngoingStatistics");
    AddManager<VoicesCtrl>(scene, "VoicesCtrl");
    AddManager<PostOfflineDataCtrl>(scene, "PostOfflineDataCtrl");

    // Chat and voice
    AddManager<ChatManager>(scene, "ChatManager");
    AddManager<VoiceServiceManager>(scene, "VoiceServiceManager");
    AddManager<VoiceMatchNetworkManager>(scene, "VoiceMatchNetworkManager");
    AddManager<VoiceChatManager>(scene, "VoiceChatManager");

    // Shell
    AddManager<CheckWebGLQuizUI>(scene, "CheckWebGLQuizUI");
    AddManager<DeviceOrientation>(scene, "DeviceOrientation");
    // Manager searches below `managers`, so this line has to follow the adding of both components
    // that it connects.
    scene.Manager<DeviceOrientation>().quizWebGLUIRef = scene.Manager<CheckWebGLQuizUI>();
    AddManager<WebGLInputCtrl>(scene, "WebGLInputCtrl");
    AddManager<KeyboardScript>(scene, "KeyboardScript");
    AddManager<ArabicTranslatorCtrl>(scene, "ArabicTranslatorCtrl");
    AddManager<NativeShare>(scene, "NativeShare");

    // Mini-games and tutorials
    AddManager<MinigameHost>(scene, "MinigameHost");
    AddManager<RateMeManager>(scene, "RateMeManager");
    AddManager<PopupMsgHolder>(scene, "PopupMsgHolder");
    AddManager<PopupManager>(scene, "PopupManager");
    AddManager<TutorialManager>(scene, "TutorialManager");
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. `root` has
// to come first because everything else is made from it, and the layers are added from back to
// front. A new layer therefore needs its place in the stack both in the struct and in this list.
GameScene::GameScene(Node sceneRoot)
    : root(sceneRoot), managers(root.Child("Managers")), sky(Layer(root, "Sky")), idle(Layer(root, "Idle")),
      lobby(Layer(root, "Lobby").Hidden()), quiz(Layer(root, "Quiz").Hidden()), roomBar(Layer(root, "RoomBar")),
      settings(Layer(root, "Menus")), minigames(Layer(root, "Minigames")), tutorials(Layer(root, "Tutorials")),
      startUp(Layer(root, "StartUp")), alerts(Layer(root, "Alerts")), keyboard(Layer(root, "Keyboard"))
{}

Node GameScene::Find(const QString& name) const
{
    // The visitor returns nothing and so can't end the walk. Testing `found` first keeps the
    // earliest match when several objects share a name, and spares the later comparisons.
    Object* found = nullptr;
    root->Visit([&](Object& object) {
        if (!found && object.name == name)
            found = &object;
    });
    // A Node has no empty state to stand for "not found", so a wrong name or a builder called too
    // early ends the build here, with the name in the message.
    if (!found)
        throw std::logic_error("No object is named " + name.toStdString() + " yet: build its screen first");
    return *found;
}

void BuildGameScene(Node root)
{
    // This struct lives only as long as the call, while its nodes are plain pointers to objects. A
    // handler that outlives the build has to capture a copy of the node it needs, not a reference
    // to the scene.
    const GameScene scene(root);
    AddManagers(scene);
    Backdrop(scene.sky);

    // Idle screen and lobby
    BuildIdleScreen(scene);
    BuildRegistration(scene);
    BuildHostingScreens(scene);
    BuildRoomScreen(scene);
    BuildLobbyAlerts(scene);

    // Quiz
    BuildQuizScreens(scene);
    BuildSounds(scene);

    // Chat and voice
    BuildRoomChat(scene);
    BuildVoiceChat(scene);

    // Settings and start-up
    BuildSettings(scene);
    BuildConsentDocuments(scene);
    BuildStartUpScreen(scene);
    BuildDownloadScreens(scene);

    // Mini-games and tutorials
    BuildMinigames(scene);
    BuildTutorials(scene);

    // These go over everything that the screens above have made.
    WireSharing(scene);
    BuildKeyboard(scene);
    ListArabicTexts(scene);
    ListCampaignSlots(scene);
}

} // namespace skyvale
