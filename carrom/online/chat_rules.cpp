/*
 * Draws the generated chat replies from the random source passed in and keeps no state of its own.
 */
#include "carrom/online/chat_rules.h"

namespace carrom::chat {

EmojiReply DecideEmojiReply(platform::Random& random, CHAT_TYPE chatType, int sentByP1) {
  if (sentByP1 == -1 && chatType == CHAT_TYPE::LATE) {
    return random.Range(0, 10) == 9 ? EmojiReply::EmojiZeroNow : EmojiReply::None;
  }
  if (sentByP1 == -1 && chatType == CHAT_TYPE::WELCOME) {
    return random.Range(0, 10) >= 8 ? EmojiReply::Schedule : EmojiReply::None;
  }
  if (sentByP1 == -1 && chatType == CHAT_TYPE::RESPONSE) return EmojiReply::None;
  // Two even draws from 0 to 99 give b < a in 4950 of 10000 pairs, so 49.5 %; a tie means no
  // reply.
  const int a = random.Range(0, 100);
  const int b = random.Range(0, 100);
  return b < a ? EmojiReply::Schedule : EmojiReply::None;
}

bool DecidePhraseReply(platform::Random& random) {
  const int a = random.Range(40, 100);
  const int b = random.Range(0, 80);
  return b < a;
}

PhraseReply DrawPhraseReply(platform::Random& random, int emojiCount) {
  const int a = random.Range(40, 100);
  const int b = random.Range(0, 80);
  if (b >= a) return {PhraseReply::Kind::Emoji, random.Range(0, emojiCount)};
  // 81 to 99 pass, so 19 in 100 of the replies that are not emojis; 7 is the index of "Thanks" in
  // kPhrases.
  if (random.Range(0, 100) > 80) return {PhraseReply::Kind::Thanks, 7};
  return {PhraseReply::Kind::Phrase, random.Range(0, static_cast<int>(kPhrases.size()))};
}

float DrawReplyDelay(platform::Random& random) {
  return random.Range(0.3f, 2.2f);
}

}  // namespace carrom::chat
