      * a member that holds a COPY IDMS entry
       COPY IDMS TRANSACTION-STATISTICS.
