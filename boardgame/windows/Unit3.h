#pragma once
// The help window with the rules of the game.

#include "Forms.h"

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* Owner);
};

extern TForm3* Form3;
