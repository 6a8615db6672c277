#include "assets/sound/speech_texts.hpp"

namespace tb::sound {

namespace {
constexpr std::array<SpokenText, 32> kTexts{{
    {"tr", "Kedi nerede?"},
    {"tr", "Köpek nerede?"},
    {"tr", "İnek nerede?"},
    {"tr", "Civciv nerede?"},
    {"tr", "Koyun nerede?"},
    {"tr", "Maymun nerede?"},
    {"tr", "Aferin!"},
    {"tr", "Çok güzel!"},
    {"tr", "Kediyi bulur musun?"},
    {"tr", "Köpeği bulur musun?"},
    {"tr", "İneği bulur musun?"},
    {"tr", "Civcivi bulur musun?"},
    {"tr", "Koyunu bulur musun?"},
    {"tr", "Maymunu bulur musun?"},
    {"tr", "Harikasın!"},
    {"tr", "Bravo, buldun!"},
    {"en", "Where is the cat?"},
    {"en", "Where is the dog?"},
    {"en", "Where is the cow?"},
    {"en", "Where is the chick?"},
    {"en", "Where is the sheep?"},
    {"en", "Where is the monkey?"},
    {"en", "Well done!"},
    {"en", "Great job!"},
    {"en", "Can you find the cat?"},
    {"en", "Can you find the dog?"},
    {"en", "Can you find the cow?"},
    {"en", "Can you find the chick?"},
    {"en", "Can you find the sheep?"},
    {"en", "Can you find the monkey?"},
    {"en", "Hooray!"},
    {"en", "You found it!"},
}};
}  // namespace

const std::array<SpokenText, 32>& spoken_texts() { return kTexts; }

}  // namespace tb::sound
