#pragma once

class QTableView;

// Gives the table headers that look as a grid's fixed first row and column do, like its cells
// in the button colour with the text centred and the grid's lines on the right and below, the
// corner above the first column included. A screen reader reads them as the headers they are.
void setFixedCellHeaders(QTableView* table);
