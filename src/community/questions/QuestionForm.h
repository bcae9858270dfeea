#pragma once
// QuestionForm: what the question composer holds and sends: the title, the content, the photos'
// full-size addresses, the city tag, the reward (a new question's only) and, for an edited
// question, its id. "发布" checks it in order (check) and saves it ("qa/saveQuestioins", toSave).
#include <optional>
#include <string>
#include <vector>

#include "community/questions/PCMNWE+Questions.h"

class QuestionForm {
public:
    static constexpr size_t kTitleLimit = 30;
    static constexpr size_t kContentLimit = 500;
    static constexpr size_t kTitleMinimum = 5;
    static constexpr long kRewardMinimum = 100;

    // What "发布" leads to: the first check that fails, or the save.
    struct Verdict {
        enum class Kind {
            Alert,        // the one-button alert "提示" with `text`
            Error,        // the error overlay with `text`
            TopUp,        // the prompt to top up `shortfall` points
            SetPassword,  // the prompt to set a payment password
            Keypad,       // the payment password first
            Save,
        };
        Kind kind = Kind::Save;
        std::string text{};
        long shortfall = 0;
    };
    // The checks in order: a title ("请输入问题标题!"), of at least 5 characters ("标题最少要输入5个字"),
    // a content ("请输入问题内容!"); with the reward on, more than 100 points ("请输入大于100的悬赏积分！"),
    // no more than the usable points (the top-up of the shortfall), a payment password
    // (`hasPayPassword`), then the keypad when payments need it (`passwordNeeded`).
    Verdict check(bool hasPayPassword, bool passwordNeeded) const;
    // The question as it is saved: the reward's points (reward) only when the reward is on.
    PCMNWE::QuestionToSave toSave() const;
    // The reward in points, checked and sent as one figure: the integer value of the text typed
    // ("150.5" and "150abc" are 150), 0 below zero; one past the ceiling is more than any balance
    // holds, so it never passes the points check.
    long reward() const;

    // The title with the city's tag "#<city>#": in place of the tag the title starts with, else in
    // front of it; cut to the title's limit.
    static std::string taggedTitle(const std::string& title, const std::string& city);
    // The full-size address of a thumbnail address ("…/a_small.jpg" → "…/a.jpg"); an address
    // without "_small." before its extension is its own full-size address.
    static std::string fullSizeAddress(const std::string& thumbnail);

    std::string title;
    std::string content;
    std::vector<std::string> pictures;
    std::optional<std::string> location;
    bool rewardOn = false;
    std::string rewardText;
    std::optional<std::string> qtId;
    // The member's usable points, once the service said them: counted by their integer value, 0
    // below zero or past the ceiling.
    std::optional<std::string> usablePoints;
};
