"""What the run that drives the built Windows program from outside, under
Wine, clicks and looks at: places in a page's client area, from the pages'
control tables, as (left, top, width, height), and the pages' colours."""

FORM1_HEADING = (120, 40, 517, 37)      # "Quorvane -  příklady"
FORM1_EXERCISES = (264, 152, 137, 65)   # "Příklady k procvičení"
FORM1_END = (264, 232, 137, 57)         # "Konec"
FORM2_HEADING = (552, 16, 99, 20)       # "Opravitelnost"
FORM2_EXERCISE1 = (16, 56, 17, 17)      # RadioButton1
FORM2_EXERCISE3 = (16, 184, 17, 17)     # RadioButton3
FORM2_OPEN = (384, 408, 145, 57)        # "Řešení příkladu"
FORM2_TASKS = [(40, 56, 609, 49), (40, 120, 609, 49)]  # the first two task boxes
FORM3_HEADING = (8, 8, 71, 20)          # "Zadání 1"
FORM3_RIGHT_BOXES = [(192, 136, 17, 17), (400, 152, 17, 17), (456, 248, 17, 17), (200, 328, 17, 17)]
FORM3_CHECK = (464, 424, 137, 33)       # "Kontrola řešení příkladu"
FORM3_BACK_TO_SELECTION = (608, 424, 145, 33)
FORM3_BACK_TO_MAIN = (760, 424, 137, 33)
FORM3_RIGHT = [(504, 136, 59, 13), (504, 156, 59, 13), (832, 240, 59, 13), (832, 320, 59, 13)]
FORM3_WRONG = [(584, 136, 50, 13), (584, 156, 50, 13), (834, 262, 50, 13), (832, 344, 50, 13)]
FORM3_RESULT_LINE = (24, 404, 420, 20)  # "Intenzita obnov = " and its value
TEAL, YELLOW, RED = (0, 128, 128), (255, 255, 0), (255, 0, 0)


def count(rgb, colour):
    """How many pixels of the RGB bytes have exactly this colour."""
    target = bytes(colour)
    return sum(1 for i in range(0, len(rgb), 3) if rgb[i:i + 3] == target)
