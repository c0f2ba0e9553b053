// Components and their ownership: an owner destroys what it owns, and a
// component that is deleted leaves its owner's list first.
#pragma once

#include "System.h"

#include <exception>
#include <functional>
#include <vector>

// An event handler; the sender is the component that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Where an exception that escapes an event handler goes: the application
// object shows it there while it lives.
extern std::function<void(std::exception_ptr)> ApplicationHandleException;

// Calls the handler, when there is one, with the sender. What escapes it goes
// to ApplicationHandleException, and the caller goes on; with no application
// object it goes on to the caller.
void RaiseEvent(const TNotifyEvent& handler, TObject* sender);

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const String& Name() const { return FName; }
    void SetName(String name) { FName = std::move(name); }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    TComponent* FindComponent(const String& name) const;

    // Runs once destruction has been decided, while the whole object is
    // still intact; FreeComponent calls it right before delete.
    virtual void BeforeDestruction() {}

private:
    TComponent* FOwner;
    String FName;
    std::vector<TComponent*> FComponents;
};

// Destroys a component the way its owner does: BeforeDestruction, then delete.
void FreeComponent(TComponent* component);
