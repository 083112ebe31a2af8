#pragma once

class QStyle;

// The style of drop-down lists that open below their box and show as many rows as they are
// given, then scroll. The program's style opens a list as a menu laid over its box with every
// row in it, whatever the box asks: the 27 regions would stand taller than the window.
QStyle *listBelowStyle();
