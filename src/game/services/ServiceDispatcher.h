#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

// Delivers the local services' completions and notices on the main thread, a given time of
// game play after they were posted, as outside services do. Lives on its own object that
// survives scene loads; what it holds dies with the world.
class ServiceDispatcher : public engine::Behaviour {
  public:
    static void Post(float delaySeconds, std::function<void()> call);

    void Update() override;

  private:
    struct Pending {
        double due;
        std::function<void()> call;
    };

    static ServiceDispatcher& Instance();

    static inline engine::Ref<ServiceDispatcher> instance;
    std::vector<Pending> pending_;
};

}  // namespace game
