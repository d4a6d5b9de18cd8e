# The day strip band below the planner.
