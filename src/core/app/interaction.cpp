/*
 * Implements the test recorder, which logs every message and question and answers from a script,
 * and two helpers that turn a message or an exception into the text that is shown.
 */
#include "core/app/interaction.h"

#include "core/app/strings.h"
#include "core/text/strings_util.h"

#include <new>
#include <stdexcept>

namespace torva {

void RecordingInteraction::inform(MessageKind kind, std::string_view text) {
    messages.push_back({kind, std::string(text)});
}

bool RecordingInteraction::ask(std::string_view title, std::string_view text) {
    questions.push_back({std::string(title), std::string(text)});
    // Scripted answers are used once each, in order; after the last one, every question gets
    // defaultAnswer.
    if (next_ < answers_.size())
        return answers_[next_++];
    return defaultAnswer;
}

Reply RecordingInteraction::question(std::string_view title, std::string_view text) {
    // Without dismissNext, the base version calls ask, which records the question and uses up a
    // scripted answer; a dismissed question uses none and clears the flag after one use.
    if (!dismissNext)
        return Interaction::question(title, text);
    dismissNext = false;
    questions.push_back({std::string(title), std::string(text)});
    return Reply::None;
}

std::vector<std::string> RecordingInteraction::messageTexts() const {
    std::vector<std::string> out;
    out.reserve(messages.size());
    for (const auto& m : messages)
        out.push_back(m.text);
    return out;
}

void RecordingInteraction::scriptAnswers(std::vector<bool> answers) {
    answers_ = std::move(answers);
    next_ = 0;
}

std::string formatForConsole(MessageKind kind, std::string_view text) {
    std::string prefix;
    switch (kind) {
    case MessageKind::Warning:
        prefix = "Warnung: ";
        break;
    case MessageKind::Information:
        prefix = "Information: ";
        break;
    case MessageKind::Error:
        prefix = "Fehler: ";
        break;
    case MessageKind::Message:
        break;
    }
    // Message gets no prefix; Error with "a\rb" gives "Fehler: a" and "b" on two lines.
    return prefix + text::crToLf(text);
}

std::string failureText(const std::exception& e) {
    // bad_alloc and length_error get German texts; any other exception shows its own what().
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return std::string(str::OutOfMemory);
    if (dynamic_cast<const std::length_error*>(&e) != nullptr)
        return std::string(str::TooLargeForMemory);
    return e.what();
}

} // namespace torva
