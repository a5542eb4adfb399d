#pragma once

#include "scenes/kit/kit.h"

namespace glimtor {

/// A card of a local service over the dimmed game, which gets neither touches nor the back key meanwhile.
/// Everything on it is a direct child of its object.
class Sheet final : public engine::Behaviour {
 public:
  /// A hidden sheet with an empty panel of that height and a ribbon, whose text is "Title/Text".
  static engine::Ref<Sheet> Build(engine::Node parent, std::string_view name, engine::Caption title,
                                  float height);

  /// Adds the pair "Cancel" and "Confirm" along the bottom.
  void AddChoice(engine::Caption confirm);
  void SetLabel(std::string_view path, std::string text);

  /// `closed` is told whether the player confirmed. A sheet that is still open is cancelled first.
  void Open(engine::Callback<void(bool)> closed);
  void Close(bool confirmed);

 private:
  int Order() const override;
  void Update() override;

  engine::Callback<void(bool)> closed_;
};

}  // namespace glimtor
