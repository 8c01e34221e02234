/*
 * Carries a message from the page to scene objects through the message broker. Send publishes to
 * all subscribers, and the filter set up by Listen picks out those meant by object and method
 * name.
 */
#include "engine/platform/PageMessages.h"

namespace skyvale::PageMessages {
namespace {

struct Message {
    QString object;
    QString method;
    QString text;
    // Refers to a local of Send, so a message must not be kept after Send returns.
    bool& heard;
};

} // namespace

void Listen(Component& component, const QString& method, std::function<void(const QString&)> handler)
{
    MessageBroker::Receive<Message>().Subscribe(
        component, [&component, method, handler = std::move(handler)](const Message& message) {
            // The name is compared at delivery, so a renamed object answers to its new name.
            if (message.object != component.Owner().name || message.method != method)
                return;
            message.heard = true;
            handler(message.text);
        });
}

bool Send(const QString& object, const QString& method, const QString& text)
{
    bool heard = false;
    MessageBroker::Publish(Message{object, method, text, heard});
    return heard;
}

} // namespace skyvale::PageMessages
