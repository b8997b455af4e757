#pragma once
// The look of every tooltip window of the program: yellow, with navy
// "Times New Roman" 10 pt text. The entry sequence installs it once.

void InstallTooltipLook();
