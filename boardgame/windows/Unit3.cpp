#include "Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
  SetName("Form3");
  SetCaption("Hilfe");
  SetPosition(poScreenCenter);
  SetClientWidth(600);
  SetClientHeight(400);
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
}
