#include "game/ui/Compliment.h"

#include <random>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

Compliment::Compliment() {
    RegisterMethod("ResetFunc", &Compliment::ResetFunc);
}

void Compliment::OnEnable() {
    if (!compliment || complimentSprites.empty())
        return;
    auto* renderer = compliment->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer)
        return;
    std::uniform_int_distribution<std::size_t> pick(0, complimentSprites.size() - 1);
    renderer->SetSprite(complimentSprites[pick(Generator())]);
}

void Compliment::ResetFunc() {
    gameObject().SetActive(false);
}

}  // namespace game
