// The sailings window (Form12).
