#pragma once

#include <array>
#include <string_view>

#include "platform/core/random.h"

namespace carrom {

// The events that may trigger a generated reply of the room opponent.
enum class CHAT_TYPE { WELCOME = 0, LATE = 1, RESPONSE = 2, JUSTSEND = 3 };

namespace chat {

// The quick phrases in the order of the phrase box.
inline constexpr std::array<std::string_view, 26> kPhrases{"Awesome",
                                                           "Play Fast",
                                                           "Good Game",
                                                           "Hi",
                                                           "Hello",
                                                           "Oops",
                                                           "Nice Shot",
                                                           "Thanks",
                                                           "You're Welcome",
                                                           "Lucky Shot",
                                                           "So Close!",
                                                           "Trick Shot",
                                                           "Ehh..",
                                                           "You'll Lose",
                                                           "I'll Win",
                                                           "Queen is mine!",
                                                           "Bye",
                                                           "Well Played",
                                                           "Master Stroke",
                                                           "Later",
                                                           "Play Later",
                                                           "Clock is Ticking",
                                                           "Add Me",
                                                           "Let's Play",
                                                           "Well Done",
                                                           "Royal Master"};

// What the opponent does about an event while the device's player has the turn.
enum class EmojiReply { None, EmojiZeroNow, Schedule };
// sentByP1 is the player's emoji index, or -1 for an event of the match.
EmojiReply DecideEmojiReply(platform::Random& random, CHAT_TYPE chatType, int sentByP1);

// Whether the player's phrase gets a reply (about 83 %).
bool DecidePhraseReply(platform::Random& random);

// The reply to a phrase: an emoji, "Thanks" or one of the phrases.
struct PhraseReply {
  enum class Kind { Emoji, Thanks, Phrase } kind = Kind::Emoji;
  int index = 0;  // the emoji's or the phrase's
};
PhraseReply DrawPhraseReply(platform::Random& random, int emojiCount);

// The delay of a scheduled reply, in [0.3, 2.2] seconds.
float DrawReplyDelay(platform::Random& random);

}  // namespace chat
}  // namespace carrom
