#include "Classes.h"

#include <algorithm>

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
