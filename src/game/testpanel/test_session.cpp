/*
 * Moves and shows the stored run count: one handler adds 1, the other sets it to 1, and Update
 * rewrites the label.
 */
#include "game/testpanel/test_session.h"

#include "engine/ui/text.h"
#include "game/common/keys.h"

namespace glimtor {

void TestSession::TestSessions() { Prefs().SetInt(key::kSession, Prefs().GetInt(key::kSession) + 1); }

void TestSession::S_f_rla() { Prefs().SetInt(key::kSession, 1); }

void TestSession::Update() { SessionText->SetText(fmt::format("Runs: {}", Prefs().GetInt(key::kSession))); }

}  // namespace glimtor
