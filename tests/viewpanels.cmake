# tests of the calendar and the planner through the view
