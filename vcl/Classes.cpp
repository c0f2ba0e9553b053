// Components, their ownership, and the raising of events.
#include "Classes.h"

#include <algorithm>

std::function<void(std::exception_ptr)> ApplicationHandleException;

void RaiseEvent(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler)
        return;
    if (!ApplicationHandleException) {
        handler(sender);
        return;
    }
    try {
        handler(sender);
    } catch (...) {
        ApplicationHandleException(std::current_exception());
    }
}

TComponent::TComponent(TComponent* owner) : FOwner(owner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    // Each owned component removes itself from this list while it goes, so
    // the list shrinks until it is empty; the last one created goes first.
    while (!FComponents.empty())
        FreeComponent(FComponents.back());
    if (FOwner)
        std::erase(FOwner->FComponents, this);
}

TComponent* TComponent::FindComponent(const String& name) const
{
    const auto found = std::find_if(FComponents.begin(), FComponents.end(),
                                    [&name](const TComponent* c) { return c->Name() == name; });
    return found == FComponents.end() ? nullptr : *found;
}

void FreeComponent(TComponent* component)
{
    if (!component)
        return;
    component->BeforeDestruction();
    delete component;
}
