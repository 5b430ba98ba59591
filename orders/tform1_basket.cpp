// The basket: adding catalogue rows through the add-to-basket dialog.
#include "app/tform1.h"

void TForm1::ListView1DblClick()
{
    // Opening the add-to-basket dialog arrives with the basket.
}
