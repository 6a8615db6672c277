#include "assets/sound/speech_texts.hpp"

namespace tb::sound {

namespace {
// The question particle leans on the word before it and takes no stress of
// its own; espeak-ng stresses it like any word. A question with "nerede"
// falls at its end, as Turkish asks where something is; espeak-ng raises
// every sentence that ends in a question mark, so it reads one that ends in
// a full stop. English "cat" is spelt with the drawn-out
// vowel of much American speech: the voice's own open one a recogniser
// heard as "dog" or "cow".
constexpr std::array<SpokenText, 32> kTexts{{
    {"tr", "Kedi nerede?", "Kedi nerede."},
    {"tr", "Köpek nerede?", "Köpek nerede."},
    {"tr", "İnek nerede?", "İnek nerede."},
    {"tr", "Civciv nerede?", "Civciv nerede."},
    {"tr", "Koyun nerede?", "Koyun nerede."},
    {"tr", "Maymun nerede?", "Maymun nerede."},
    {"tr", "Aferin!", "[['afe*In]]!"},
    {"tr", "Çok güzel!"},
    {"tr", "Kediyi bulur musun?", "Kediyi bulur [[musUn]]?"},
    {"tr", "Köpeği bulur musun?", "Köpeği bulur [[musUn]]?"},
    {"tr", "İneği bulur musun?", "İneği bulur [[musUn]]?"},
    {"tr", "Civcivi bulur musun?", "Civcivi bulur [[musUn]]?"},
    {"tr", "Koyunu bulur musun?", "Koyunu bulur [[musUn]]?"},
    {"tr", "Maymunu bulur musun?", "Maymunu bulur [[musUn]]?"},
    {"tr", "Harikasın!", "[[h'a*ikas@n]]!"},
    {"tr", "Bravo, buldun!", "[[bR'avO]], buldun!"},
    {"en", "Where is the cat?", "Where is the [[k'Eat]]?"},
    {"en", "Where is the dog?"},
    {"en", "Where is the cow?"},
    {"en", "Where is the chick?"},
    {"en", "Where is the sheep?"},
    {"en", "Where is the monkey?"},
    {"en", "Well done!"},
    {"en", "Great job!"},
    {"en", "Can you find the cat?", "Can you find the [[k'Eat]]?"},
    {"en", "Can you find the dog?"},
    {"en", "Can you find the cow?"},
    {"en", "Can you find the chick?"},
    {"en", "Can you find the sheep?"},
    {"en", "Can you find the monkey?"},
    {"en", "Hooray!", "Hurray!"},
    {"en", "You found it!"},
}};
}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const std::array<SpokenText, 32>& spoken_texts() { return kTexts; }

}  // namespace tb::sound
