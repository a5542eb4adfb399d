#pragma once

#include "game/common/common.h"

namespace engine {
class Text;
}  // namespace engine

namespace glimtor {

/// Shows the count of app runs, which decides when the offers and the subscription panel come, and lets a
/// tester move it.
class TestSession final : public Behaviour {
 public:
  void TestSessions();
  void S_f_rla();

  Ref<Text> SessionText;

 private:
  void Update() override;
};

}  // namespace glimtor
