#include "scenes/GameScene.h"

#include "scenes/Widgets.h"

namespace skyvale {
namespace {

/// Each manager gets an object of its own, which is also its address for the page's messages.
template <class T>
void AddManager(const GameScene& scene, const QString& name)
{
    scene.managers.Child(name).Add<T>();
}

/// Managers wake in this order.
void AddManagers([[maybe_unused]] const GameScene& scene)
{
    // Content

    // Lobby

    // Session

    // Chat and voice

    // Shell

    // Mini-games and tutorials
}

} // namespace

GameScene::GameScene(Node sceneRoot)
    : root(sceneRoot), managers(root.Child("Managers")), sky(Layer(root, "Sky")), idle(Layer(root, "Idle")),
      lobby(Layer(root, "Lobby").Hidden()), quiz(Layer(root, "Quiz").Hidden()), roomBar(Layer(root, "RoomBar")),
      settings(Layer(root, "Menus")), minigames(Layer(root, "Minigames")), tutorials(Layer(root, "Tutorials")),
      startUp(Layer(root, "StartUp")), alerts(Layer(root, "Alerts")), keyboard(Layer(root, "Keyboard"))
{}

Node GameScene::Find(const QString& name) const
{
    Object* found = nullptr;
    root->Visit([&](Object& object) {
        if (!found && object.name == name)
            found = &object;
    });
    if (!found)
        throw std::logic_error("No object is named " + name.toStdString() + " yet: build its screen first");
    return *found;
}

void BuildGameScene(Node root)
{
    const GameScene scene(root);
    AddManagers(scene);
    Backdrop(scene.sky);

    // Idle screen and lobby

    // Quiz

    // Chat and voice

    // Settings and start-up

    // Mini-games and tutorials

    // These go over everything that the screens above have made.
}

} // namespace skyvale
