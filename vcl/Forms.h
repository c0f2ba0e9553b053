// Forms and the application object that creates them and runs the loop.
#pragma once

#include "Controls.h"
#include "FormDescription.h"

#include <exception>
#include <new>

class TForm : public TWinControl {
public:
    ~TForm() override;

    const String& Caption() const { return FCaption; }
    int ClientWidth() const;
    int ClientHeight() const;
    bool Visible() const;
    void Show();
    void Hide();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    // Raises OnCreate; the creator calls it once the constructor is done.
    virtual void AfterConstruction();
    // Hides the window and raises OnDestroy before any part of it goes.
    void BeforeDestruction() override;

    // A method of the form's class as a handler bound to this form; empty
    // for no method.
    TNotifyEvent Handler(TFormMethod method);

protected:
    // Builds the window and its components from the description.
    TForm(TComponent* owner, const TFormDescription& description);

    // A component the description made; throws when there is none of that
    // name and class.
    template <class T>
    T* DescribedComponent(const String& name) const
    {
        if (auto* found = dynamic_cast<T*>(FindComponent(name)))
            return found;
        throw Exception(u"The form has no component " + name);
    }

private:
    void CloseRequested() override;
    // The loop ends after the message that asked it to; a toolkit that hands
    // over waiting messages in batches must not let the rest of the batch
    // reach the game.
    bool TakesInput() const override;

    String FCaption;
};

enum {
    MB_OK = 0x00,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONINFORMATION = 0x40,
};
enum { IDOK = 1 };

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();

    // The reference names the new form from before its constructor runs,
    // and is reset to null when the constructor fails. The first form
    // created becomes the main window.
    template <class T>
    void CreateForm(T*& reference)
    {
        void* memory = ::operator new(sizeof(T));
        reference = static_cast<T*>(memory);
        try {
            new (memory) T(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        reference->AfterConstruction();
        if (!FMainForm)
            FMainForm = reference;
    }

    TForm* MainForm() const { return FMainForm; }

    // Shows the main window, then handles messages until Terminate.
    void Run();
    // Handles every waiting message, paints included, then returns.
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // A modal box owned by the application; every window of the program is
    // disabled while it is open. Returns IDOK.
    int MessageBox(const String& text, const String& caption, int flags);
    void ShowException(const Exception* exception);
    // Shows an exception that escaped an event handler or the program's
    // entry: an Exception with its text, anything else with none.
    void HandleException(std::exception_ptr exception);

    // Defaults to the executable's name.
    String Title;

private:
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication* Application;
