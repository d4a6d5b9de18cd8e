# fault, clock-jump and long-run tests against the real view and files
