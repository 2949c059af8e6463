#pragma once

#include "high_score_table.h"
#include "platform.h"
#include "random_source.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

// Records what the rules ask of the window system and answers from scripts; a
// question or prompt the test did not script fails it.
class FakePlatform : public Platform {
public:
    // Every call reaches the timer and restarts its countdown.
    void setTimerEnabled(bool on) override {
        enabled = on;
        ++timerRestarts;
    }
    void setTimerInterval(int milliseconds) override {
        interval = milliseconds;
        ++timerRestarts;
    }
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        if (onMessage) {
            onMessage();
        }
    }
    bool confirm(const std::string& question) override {
        questions.push_back(question);
        if (onConfirm) {
            onConfirm();
        }
        if (!confirmAnswer) {
            ADD_FAILURE() << "a question the test did not script: " << question;
            return false;
        }
        return *confirmAnswer;
    }
    std::string promptText(const std::string& caption, const std::string& prompt,
                           int maxLength) override {
        prompts.push_back(caption + "/" + prompt + "/" + std::to_string(maxLength));
        if (onPrompt) {
            onPrompt();
        }
        if (!nameToType) {
            ADD_FAILURE() << "a name prompt the test did not script";
            return {};
        }
        return *nameToType;
    }
    void showHighScores(const HighScoreTable& table) override {
        shownTables.push_back(table);
        if (onShowHighScores) {
            onShowHighScores();
        }
    }

    bool enabled = false;
    int interval = 0;
    int timerRestarts = 0;
    std::vector<std::string> messages;
    std::function<void()> onMessage; // runs while the message is open
    std::vector<std::string> questions;
    std::function<void()> onConfirm;   // runs while the question is open
    std::optional<bool> confirmAnswer; // unset: a question fails the test
    std::vector<std::string> prompts;
    std::optional<std::string> nameToType; // unset: a prompt fails the test
    std::function<void()> onPrompt;
    std::vector<HighScoreTable> shownTables;
    std::function<void()> onShowHighScores;
};

// Hands out scripted draws (0..7), then a fixed fallback.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(int fallback = 5) : fallback_(fallback) {}
    void reseed() override { ++reseeds; }
    int draw() override {
        if (script.empty()) {
            return fallback_;
        }
        const int k = script.front();
        script.pop_front();
        return k;
    }

    std::deque<int> script;
    int reseeds = 0;

private:
    int fallback_;
};

} // namespace zelk::test
