#pragma once
// How core talks to the user without showing anything itself.
//
// The GUI answers with message boxes, the batch commands with standard error and --yes, tests
// with RecordingInteraction. How far a long run is goes through RunHooks (run_hooks.h).

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

enum class MessageKind { Message, Warning, Information, Error };

// The reply to a question: " JA ", " NEIN ", or the question closed without an answer.
enum class Reply { Yes, No, None };

class Interaction {
public:
    virtual ~Interaction() = default;
    // A message box of the given kind with one OK button.
    virtual void inform(MessageKind kind, std::string_view text) = 0;
    // The question box with " JA " (true) and " NEIN " (false).
    virtual bool ask(std::string_view title, std::string_view text) = 0;
    // The same question where closing it without an answer (Escape, the window's close
    // button) is told apart from " NEIN ". Without a window nobody can close it: ask's answer.
    virtual Reply question(std::string_view title, std::string_view text) {
        return ask(title, text) ? Reply::Yes : Reply::No;
    }
};

// Keeps every message and question; answers questions from a script (then `defaultAnswer`).
class RecordingInteraction : public Interaction {
public:
    struct Message {
        MessageKind kind;
        std::string text;
    };
    struct Question {
        std::string title;
        std::string text;
    };

    void inform(MessageKind kind, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
    Reply question(std::string_view title, std::string_view text) override;

    // Answers for the coming questions, in order.
    void scriptAnswers(std::vector<bool> answers);

    // The texts of the messages shown so far, in order.
    std::vector<std::string> messageTexts() const;

    std::vector<Message> messages;
    std::vector<Question> questions;
    bool defaultAnswer = false;
    // The next question() is closed without an answer (recorded like any question).
    bool dismissNext = false;

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
};

// The text shown for an unexpected failure caught at the edge of the program: the failure's
// own text (our files' errors are worded in German), and a German text for the failures that
// come from the C++ library in English (no memory left, a size beyond what it can hold).
std::string failureText(const std::exception& e);

// The CLI's form of a message: prefix by kind, "\r" as a line break.
std::string formatForConsole(MessageKind kind, std::string_view text);

} // namespace torva
